/*
 * Runs each script of the folder as a test of its own. The file names become test parameters, the
 * script's first line sets up the game, and one stream is read on across restarts, so commands
 * after a `crash` meet the game started again on the same temporary folder.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "playtest/script.h"
#include "support/source_tree.h"

namespace vermel {
namespace {

constexpr const char* FOLDER = "tests/playtest/scripts/";

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(InSourceTree(FOLDER)))
        names.push_back(entry.path().stem());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

/// From a first line such as "# options: --no-video --pref COIN_KEY=50".
GameSetup SetupOf(std::istream& script) {
    std::string line;
    std::getline(script, line);
    // Back to the start, so that RunScript counts its line numbers from the true first line.
    script.seekg(0);

    GameSetup setup;
    std::istringstream words(line.starts_with("# options:") ? line : "");
    for (std::string word; words >> word;) {
        if (word == "--no-video") setup.hasVideo = false;
        // The next word is taken whole, so a value cannot hold a space.
        if (word == "--pref") words >> setup.prefs.emplace_back();
    }
    return setup;
}

using Script = ::testing::TestWithParam<std::string>;

TEST_P(Script, PlaysToItsEnd) {
    std::ifstream script(InSourceTree(FOLDER + GetParam() + ".txt"));
    const TempFolder saves;
    GameSetup setup = SetupOf(script);
    setup.device.dataFolder = saves.Path();

    // After a `crash` the game starts again on what it saved, and the script goes on.
    for (bool hasEnded = false; !hasEnded; setup.prefs.clear()) {
        // The loop clears the prefs after each run, so the options' values serve the first start
        // alone.
        Player player(setup);
        std::ostringstream answers;
        ASSERT_NO_THROW(hasEnded = RunScript(player, script, answers));
    }
}

INSTANTIATE_TEST_SUITE_P(Playtest, Script, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vermel
