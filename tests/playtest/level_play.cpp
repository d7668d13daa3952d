#include "playtest/level_play.h"

#include <iostream>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "play/game_manager.h"
#include "playtest/bot/bot.h"
#include "save/user_data.h"

namespace vermel {
namespace {

constexpr double LONGEST_PLAY = 60;
constexpr int MOST_FRAMES = 15'000;  // Over a minute of the slowest slow motion: the level must be paused.

}  // namespace

void LevelPlay::Enter(Player& player) const {
    Prefs::SetInt("Key_Show_Tut_Stage4", 0);
    CommonDefine::SetCurrentGameMode(mode);
    CacheData::SetStageNo(stage);
    if (item == Item::Big) UserData::SetIsOwedBigItem(true);
    if (item == Item::Slow) UserData::SetIsOwedSlowItem(true);
    UserData::SetOwedSkinCylinder(skin);
    UserData::SetSkinCylinder(skin);
    Scenes::Load(SceneName::GAME);
    player.Frame();
}

LevelPlay::Result LevelPlay::Run(const std::function<void(int)>& afterFrame) const {
    try {
        Player player(setup);
        Enter(player);
        return PlayToEnd(player, isIdle, afterFrame);
    } catch (const std::exception& failure) {
        std::cerr << "stage " << stage << ", seed " << setup.seed << ": " << failure.what() << '\n';
        return {};
    }
}

LevelPlay::Result PlayToEnd(Player& player, bool isIdle, const std::function<void(int)>& afterFrame) {
    const auto game = GameManager::Instance();
    if (!game) throw Error("no level is running");

    Bot bot(player);
    const double start = Time::Now();
    int frames = 0;
    for (; !game->Outcome() && Time::Now() - start < LONGEST_PLAY && frames < MOST_FRAMES; ++frames) {
        player.Frame();
        if (afterFrame) afterFrame(frames);
        if (!isIdle) bot.Act();
    }
    using enum LevelPlay::Outcome;
    return {!game->Outcome() ? Timeout : *game->Outcome() ? Clear : Fail, float(Time::Now() - start), frames};
}

}  // namespace vermel
