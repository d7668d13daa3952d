#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/storage/prefs.h"
#include "playtest/level_play.h"
#include "playtest/screen_reader.h"
#include "playtest/script.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

namespace fs = std::filesystem;
using Store = std::map<std::string, Prefs::Value>;

/// A player who has cleared a level in each of the three modes, tried a skin, bought one and opened the hard mode.
constexpr const char* A_RICH_SAVE = R"(until Title
wait 1
stage 91
tap Levels
wait 0.5
tap Level91
until Stage91
play
until Result
wait 1.5
tap CylinderSkinTrialTouched
video watch
wait 0.5
tap OkTouched
wait 0.5
tap HomeTouched
until Title
wait 1
tap Skins
tap Skin3
wait 0.5
tap Back
wait 0.5
tap HardTouched
wait 0.5
tap Level1
until Stage1
play
until Result
wait 1.5
tap HomeTouched
until Title
wait 1
tap ButtonYVMTouched
until YVM_LevelSelect
wait 0.5
tap Group1
wait 0.5
tap Stage1
until YVM_Stage1
play
until YVM_Result
wait 1.5
)";

/// Plays a script on the game in the folder, then the rest of the game's flow, and quits.
void Play(const fs::path& folder, const char* script, std::vector<std::string> prefs = {},
          const std::function<void(Player&)>& more = {}) {
    GameSetup setup{.prefs = std::move(prefs)};
    setup.device.dataFolder = folder;
    Player player(setup);
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(player, in, out);
    if (more) more(player);
    player.GetEngine().Quit();
}

/// Taps the first reachable button whose name starts so.
void TapFirst(Player& player, const std::string& prefix) {
    for (const Ref<Button>& button : ReachableButtons()) {
        if (!button->Object().Name().starts_with(prefix)) continue;
        player.Tap(PixelOf(*button));
        return;
    }
    throw Error("no " + prefix + " button can be reached");
}

/// Starts, plays the next main level and whichever draw level is open first, and quits.
void PlayOn(const fs::path& folder, std::vector<std::string> prefs = {}) {
    constexpr const char* MAIN_LEVEL = R"(until Title
wait 1
tap NormalTouched
until Game
play
wait 3
scene Title
until Title
wait 1
tap ButtonYVMTouched
until YVM_LevelSelect
wait 0.5
)";
    Play(folder, MAIN_LEVEL, std::move(prefs), [](Player& player) {
        TapFirst(player, "Group");
        player.Pass(0.5f);
        TapFirst(player, "Stage");
        player.Until("YVM_Game");
        player.Pass(1);
        PlayToEnd(player);
        player.Pass(2);
    });
}

void CopySaves(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// Every key that the folder's store holds, with its value.
Store Load(const fs::path& folder) {
    std::vector<std::string> keys;
    std::ifstream file(folder / "prefs.yaml");
    const std::regex keyLine(R"re(^  "([^"]+)":)re");
    std::smatch match;
    for (std::string line; std::getline(file, line);)
        if (std::regex_search(line, match, keyLine)) keys.push_back(match[1]);

    Prefs::Open(folder);
    Store store;
    for (const std::string& key : keys) store[key] = *Prefs::Find(key);
    Prefs::Close();
    return store;
}

struct Saves {
    TempFolder rich;
    TempFolder played;
    Store before;
    Store after;

    Saves() {
        Play(rich.Path(), A_RICH_SAVE, {"Unlocked_stage=101", "COIN_KEY=2000", "Key_Current_Reward_Index=3"});
        CopySaves(rich.Path(), played.Path());
        PlayOn(played.Path());
        before = Load(rich.Path());
        after = Load(played.Path());
    }
};

const Saves& TheSaves() {
    static const Saves saves;
    return saves;
}

/// What the other play made of it, or something that lost nothing: a count no lower, a collection no shorter.
bool IsKept(const Prefs::Value& before, const Prefs::Value& now, const Prefs::Value& afterAPlainPlay) {
    if (now == before || now == afterAPlainPlay) return true;
    if (before.index() != now.index()) return false;
    if (const int* count = std::get_if<int>(&now)) return *count >= std::get<int>(before);
    if (const auto* text = std::get_if<std::string>(&now)) return text->size() >= std::get<std::string>(before).size();
    return false;
}

using Rubbish = ::testing::TestWithParam<std::string>;

// Any one stored value replaced: by text where a number belongs, by the extremes of an int where a text or a small
// number belongs, by a truncated or empty encoding of a collection.
TEST_P(Rubbish, InAnyOneValueLetsTheGameStartAndPlayAndKeepsTheRest) {
    const Saves& saves = TheSaves();
    ASSERT_GT(saves.before.size(), 30u);
    for (const auto& [key, value] : saves.before) {
        SCOPED_TRACE(key + " = " + GetParam());
        const TempFolder folder;
        CopySaves(saves.rich.Path(), folder.Path());
        ASSERT_NO_THROW(PlayOn(folder.Path(), {key + "=" + GetParam()}));

        const Store played = Load(folder.Path());
        for (const auto& [other, before] : saves.before) {
            if (other == key) continue;
            const auto now = played.find(other);
            ASSERT_NE(now, played.end()) << other << " is lost";
            EXPECT_TRUE(IsKept(before, now->second, saves.after.at(other))) << other << " changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Store, Rubbish,
                         ::testing::Values("rubbish", "-2147483648", "2147483647", "", "AAEAAAD/////AQAAAAAAAAAEAQ=="),
                         [](const auto& info) { return "Kind" + std::to_string(info.index); });

}  // namespace
}  // namespace vermel
