/*
 * Checks that saved preferences survive restarts, damaged files, kills and failing disks. Every
 * test works on a store in its own temporary folder, where prefs.yaml is the current file, .bak
 * the previous save and .damaged-N a file set aside. Prefs is one global store that claims its
 * folder while open, so a child process can open it only after the parent has called Close.
 */
#include "engine/storage/prefs.h"

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Prefs::Close(); }

    // Open on a store that is already open drops its unsaved values and loads from disk again,
    // which is what makes this a restart.
    void Restart() { Prefs::Open(_folder.Path()); }
    fs::path File(const std::string& suffix = "") const { return _folder.Path() / ("prefs.yaml" + suffix); }

    static bool SaveCoins(int coins) {
        Prefs::SetInt("coins", coins);
        return Prefs::Save();
    }

    /// Runs in a child process, where `breakDisk` makes writing impossible.
    void ExpectFailedSaveLosesNothing(const std::function<void()>& breakDisk) {
        ASSERT_TRUE(SaveCoins(1));
        // Gives up the folder, which the child would otherwise be refused.
        Prefs::Close();
        const auto play = [&] {
            breakDisk();
            Restart();
            const bool isLoaded = Prefs::GetInt("coins") == 1;
            // Pushes the file past the 4096 bytes that the full-disk test allows; the coins alone
            // would still fit.
            Prefs::SetString("filler", std::string(10000, 'x'));
            // Leaves at once, without the parent's cleanup running in the child. Code 0 means that
            // the old value loaded and the new save failed.
            _exit(isLoaded && !SaveCoins(2) ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "Cannot write .*prefs.yaml");
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
        EXPECT_FALSE(fs::exists(File(".tmp")));
    }

    TempFolder _folder;
};

TEST_F(PrefsTest, OnlySavedValuesSurviveARestartAndKeepTheirTypes) {
    // Several of these would turn into null, a number or a comment if written to YAML unquoted.
    // Each serves as key and as value, and the last one needs its length given because of the zero
    // byte inside.
    const std::string texts[] = {"", "null", "~", "12", " a: b\n# \"c\"\\ ", "麺を筒に", std::string("a\0b\r", 4)};
    for (const std::string& text : texts) Prefs::SetString(text, text);
    Prefs::SetInt("int", INT_MIN);
    Prefs::SetFloat("float", 1.f / 3);
    Prefs::SetString("retyped", "7");
    Prefs::SetInt("retyped", 7);
    Prefs::SetInt("deleted", 1);
    Prefs::DeleteKey("deleted");
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 1);

    Restart();
    for (const std::string& text : texts) EXPECT_EQ(Prefs::GetString(text, "missing"), text);
    EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
    // Exact equality: the stored digits must give back the very same float.
    EXPECT_EQ(Prefs::GetFloat("float"), 1.f / 3);
    EXPECT_EQ(Prefs::GetInt("retyped"), 7);
    // Setting a key with another type replaces the old value, so the text "7" is gone.
    EXPECT_EQ(Prefs::GetString("retyped", "default"), "default");
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));

    Prefs::DeleteAll();
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("int")) << "an empty store is not a damaged one";
}

TEST_F(PrefsTest, AClosedStoreIsEmptyAndLeavesTheDiskAlone) {
    SaveCoins(1);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("coins"));
    // Save reports success on a closed store although nothing is written, as the restart below
    // shows.
    EXPECT_TRUE(SaveCoins(2));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheFallbackLoads) {
    // In turn: an empty file, one cut short, one with a wrong but well-formed number, and one of
    // nothing but 0xff bytes. The third still parses, so parsing alone cannot reveal it.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& text) { text.clear(); },
        [](std::string& text) { text.resize(text.find("floats")); },
        [](std::string& text) { text.replace(text.find("222"), 3, "999"); },
        [](std::string& text) { text.assign(text.size(), '\xff'); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        SaveCoins(111);
        // The second save turns the first into the fallback: prefs.yaml holds 222 and .bak holds
        // 111.
        SaveCoins(222);
        damage(damaged.emplace_back(*ReadFile(File())));
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // the restart.
        std::ofstream(File()) << damaged.back();

        testing::internal::CaptureStderr();
        Restart();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged"));
        EXPECT_EQ(Prefs::GetInt("coins"), 111);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(File(".damaged-" + std::to_string(i + 1))), damaged[i]);
    }
}

TEST_F(PrefsTest, AFileDamagedDuringPlayNeverReplacesTheFallback) {
    SaveCoins(1);
    SaveCoins(2);
    const auto fallback = ReadFile(File(".bak"));
    std::ofstream(File()) << "scribble";
    // A save normally makes the current file the fallback. Here that would replace the good one
    // with the scribble, so the scribble must be set aside instead.
    ASSERT_TRUE(SaveCoins(3));
    EXPECT_EQ(ReadFile(File(".bak")), fallback);
    EXPECT_EQ(ReadFile(File(".damaged-1")), "scribble");
}

TEST_F(PrefsTest, AKillDuringASaveLosesNothingThatWasSaved) {
    // A thousand kills, each at a random moment of the child saving over and over.
    std::mt19937 random(7);
    std::uniform_int_distribution<useconds_t> delay(0, 1500);
    for (int round = 0; round < 1000; ++round) {
        // Lets the child open the folder; the parent takes it back after the kill.
        Prefs::Close();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Restart();
            Prefs::SetString("filler", std::string(2000, 'x'));
            for (int coins = Prefs::GetInt("coins") + 1;; ++coins) {
                // The number goes into the pipe only after Save has returned, so whatever the
                // parent reads there was promised to be on disk.
                if (!SaveCoins(coins) || write(ends[1], &coins, sizeof coins) < 0) _exit(1);
            }
        }
        // While the parent held a writing end itself, the reading loop below would never see the
        // end of the pipe.
        close(ends[1]);
        int confirmed = 0;
        // Waits for the first finished save, so the kill never hits a child that is still
        // starting.
        ASSERT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(delay(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &confirmed, sizeof confirmed) > 0) continue;
        close(ends[0]);

        Restart();
        // The kill may fall between a finished save and its report, so one more than the last
        // confirmed number is right too.
        ASSERT_THAT(Prefs::GetInt("coins"), testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_FALSE(fs::exists(File(".damaged-1")));
    }

    // The narrowest moment, which a timed kill seldom finds: the old file has moved and the new one has not.
    SaveCoins(-1);
    fs::rename(File(), File(".bak"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), -1);
}

TEST_F(PrefsTest, AFullDiskIsReportedAndLosesNothing) {
    ExpectFailedSaveLosesNothing([] {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
}

TEST_F(PrefsTest, AReadOnlyFolderIsReportedAndLosesNothing) {
    ExpectFailedSaveLosesNothing([this] {
        fs::permissions(File(), fs::perms(0444));
        // Without write permission on the folder, no file can be created or renamed in it. Both
        // permissions are changed before the user is, since the new user does not own them.
        fs::permissions(_folder.Path(), fs::perms(0555));
        constexpr uid_t NOBODY = 65534;  // Permissions do not bind the superuser.
        if (geteuid() == 0 && setuid(NOBODY) != 0) _exit(2);
    });
}

TEST_F(PrefsTest, ASecondCopyIsRefused) {
    const auto openSecondCopy = [this] {
        try {
            Restart();
        } catch (const DataFolderInUse& error) {
            std::fputs(error.what(), stderr);
            _exit(1);
        }
        _exit(0);
    };
    // The child starts while the parent still holds the folder, so its Open must throw.
    EXPECT_EXIT(openSecondCopy(), testing::ExitedWithCode(1), "Another copy");
}

}  // namespace
}  // namespace vermel
