/*
 * Runs a single level from setup to result. Run makes a new Player, lets Enter write the game's
 * state and load the scene, and hands over to PlayToEnd, which picks the bot by the manager that
 * it finds running. Both modes share the loop in Watch, which steps frames until the game has an
 * outcome or a limit is reached. Run turns exceptions into a result, while Enter and PlayToEnd let
 * them through to a direct caller.
 */
#include "playtest/level_play.h"

#include <filesystem>
#include <iostream>

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/pen_progress.h"
#include "engine/core/scenes.h"
#include "engine/host/asset_folder.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/tween/path.h"
#include "play/game_manager.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"
#include "playtest/bot/bot.h"
#include "save/user_data.h"

namespace vermel {
namespace {

constexpr double LONGEST_PLAY = 60;
constexpr int MOST_FRAMES = 15'000;  // Over a minute of the slowest slow motion: the level must be paused.

/// Some real strand has at least half of its tips beside the screen, left or right of it and within its height.
bool IsAnyStrandAside() {
    const Rect view = Camera::Main()->View();
    for (const auto& strand : FindAll<Udon>()) {
        if (strand->IsFake()) continue;
        int tips = 0, aside = 0;
        for (const auto& tip : strand->Object().Children()) {
            const auto piece = tip->Get<UdonFragment>();
            // Only active tips that are not of the display type count, in the total as well as
            // aside.
            if (!piece || piece->IsDisplayType() || !tip->IsActive()) continue;
            const Vec2 at = tip->Position();
            ++tips;
            aside += (at.x < view.min.x || at.x > view.max.x) && at.y >= view.min.y && at.y <= view.max.y;
        }
        // Doubling avoids fractions: 3 of 5 tips are enough, 2 of 5 are not. A strand without
        // counted tips is passed over.
        if (tips > 0 && 2 * aside >= tips) return true;
    }
    return false;
}

template <class Manager, class Act>
LevelPlay::Result Watch(Player& player, Ref<Manager> game, const std::function<void(int)>& afterFrame, Act act) {
    const double start = Time::Now();
    int frames = 0;
    // `asideSince` follows the clock while no strand is aside, so its distance from now is the
    // present unbroken stretch, and `aside` keeps the longest. Strands that take turns without a
    // gap make one stretch.
    double asideSince = start, aside = 0;
    for (; !game->Outcome() && Time::Now() - start < LONGEST_PLAY && frames < MOST_FRAMES; ++frames) {
        player.Frame();
        if (!IsAnyStrandAside()) asideSince = Time::Now();
        aside = std::max(aside, Time::Now() - asideSince);
        if (afterFrame) afterFrame(frames);
        // Acting comes last, so the input is for the next frame, and the callback sees the frame
        // before it.
        act();
    }
    using enum LevelPlay::Outcome;
    // The first test asks whether there is an outcome at all, the second what it is.
    const auto outcome = !game->Outcome() ? Timeout : *game->Outcome() ? Clear : Fail;
    return {.outcome = outcome, .seconds = float(Time::Now() - start), .frames = frames, .aside = float(aside)};
}

}  // namespace

bool LevelPlay::HasLevelFile() const {
    return std::filesystem::exists(
        fmt::format("{}/levels/{}{}.yaml", FindAssetFolder(), IsDrawMode() ? "draw/YVM_Stage" : "main/Stage", stage));
}

void LevelPlay::Enter(Player& player) const {
    Prefs::SetInt("Key_Show_Tut_Stage4", 0);
    CommonDefine::SetCurrentGameMode(mode);
    CacheData::SetStageNo(stage);
    if (item == Item::Big) UserData::SetIsOwedBigItem(true);
    if (item == Item::Slow) UserData::SetIsOwedSlowItem(true);
    UserData::SetOwedSkinCylinder(skin);
    UserData::SetSkinCylinder(skin);
    if (stroke == Tracer::Stroke::AcrossHint) MainManager::Instance()->stageUsingHint = stage;
    SceneNavigator::Instance()->SetBeforeSceneName(fromScene);
    // The state above has to be set before the scene is loaded, as it chooses the stage and how it
    // is entered.
    Scenes::Load(IsDrawMode() ? SceneName::YVM_GAME : SceneName::GAME);
    player.Frame();
}

LevelPlay::Result LevelPlay::Run(const std::function<void(int)>& afterFrame) const {
    try {
        Player player(setup);
        Enter(player);
        return PlayToEnd(player, *this, afterFrame);
    } catch (const std::exception& failure) {
        std::cerr << "stage " << stage << ", seed " << setup.seed << ": " << failure.what() << '\n';
        // A default result carries Outcome::Error, so a caller must look at the outcome to notice
        // a failure.
        return {};
    }
}

LevelPlay::Result PlayToEnd(Player& player, const LevelPlay& how, const std::function<void(int)>& afterFrame) {
    if (const auto game = GameManager::Instance()) {
        Bot bot(player);
        return Watch(player, game, afterFrame, [&] {
            if (!how.isIdle) bot.Act();
        });
    }
    const auto game = YVMGameManager::Instance();
    if (!game) throw Error("no level is running");

    // Idle play in this mode still touches the screen once, at a free point, where the other mode
    // gets no input.
    Tracer tracer(player, how.isIdle ? Tracer::Stroke::Tap : how.stroke);
    LevelPlay::Result result = Watch(player, game, afterFrame, [&] { tracer.Act(); });
    const auto gauge = PenProgress::Instance();
    // Without a clear, the stars stay 0.
    if (result.outcome == LevelPlay::Outcome::Clear) result.stars = gauge->starGet;
    // The ink that may be spent with the three-star percentage still left in the pen.
    const float threeStarInk = gauge->MaxInk() * float(100 - PenProgress::PERCENT_FOR_THREE_STARS) / 100;
    // Above 1, tracing the hint exactly costs more ink than three stars allow.
    result.hintInk = Path(Tracer::HintPoints(), PathKind::Linear).Length() / threeStarInk;
    return result;
}

}  // namespace vermel
