/*
 * Saves a small store once or twice, then damages one of its files at a time in a fresh copy and
 * starts the game on it. The coins, part of the first save, must come through each case; the
 * unlocked stage, added by the second, may be lost only with prefs.yaml. Both constants are
 * compared after the game has reached its title.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "playtest/player.h"
#include "save/common_define.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

namespace fs = std::filesystem;

constexpr int COINS = 1234;
constexpr int UNLOCKED = 17;

/// The coins go in with the first save, the unlocked stage with the second.
void SaveTimes(const fs::path& folder, int saves) {
    // A failed ASSERT in here leaves only this helper, not the test that called it.
    Prefs::Open(folder);
    Prefs::SetInt("COIN_KEY", COINS);
    ASSERT_TRUE(Prefs::Save());
    if (saves == 2) {
        Prefs::SetInt(CommonDefine::Key_Unlocked_Stage, UNLOCKED);
        ASSERT_TRUE(Prefs::Save());
    }
    Prefs::Close();
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

const Damage DAMAGES[] = {
    {"cut", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    {"emptied", [](std::string& bytes) { bytes.clear(); }},
    {"scrambled",
     [](std::string& bytes) {
         // Seeded with the file's size, so a file of the same length is scrambled the same way on
         // each run.
         std::mt19937 random(bytes.size());
         for (char& byte : bytes) byte = char(random());
     }},
};

TEST(DamagedFile, AnyOneFileCutEmptiedOrScrambledAfterASaveLetsTheGameStartWithAllSavedBeforeIt) {
    for (const int saves : {1, 2}) {
        const TempFolder saved;
        SaveTimes(saved.Path(), saves);
        std::vector<fs::path> files;
        // Paths are kept relative, so they can be applied to each copy of the folder.
        for (const auto& entry : fs::recursive_directory_iterator(saved.Path()))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), saved.Path()));
        // Without files the loops below would pass without testing anything.
        ASSERT_FALSE(files.empty());

        for (const fs::path& file : files) {
            for (const Damage& damage : DAMAGES) {
                SCOPED_TRACE(testing::Message() << file << " " << damage.name << " after " << saves << " saves");
                const TempFolder folder;
                // A new copy for each damage, so exactly one file is bad and nothing the previous
                // game wrote remains.
                fs::copy(saved.Path(), folder.Path(), fs::copy_options::recursive);
                std::string bytes = *ReadFile(folder.Path() / file);
                damage.apply(bytes);
                std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << bytes;

                GameSetup setup;
                setup.device.dataFolder = folder.Path();
                Player player(setup);
                ASSERT_NO_THROW(player.Until("Title"));
                EXPECT_EQ(Prefs::GetInt("COIN_KEY"), COINS);
                // What the last save alone held may go with the newest file, and with it alone.
                if (saves == 2 && file != "prefs.yaml") {
                    EXPECT_EQ(Prefs::GetInt(CommonDefine::Key_Unlocked_Stage), UNLOCKED);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vermel
