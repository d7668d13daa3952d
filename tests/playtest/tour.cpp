/*
 * Drives one game through up to three modes by tapping buttons found by name, and prints a JSON
 * line after each play. Run opens a mode, and Play then loops: a waiting level goes to PlayLevel,
 * otherwise a button is tapped or a moment passes. PlayLevel records attempts and clears, and
 * those clears, not the saved progress, decide when a mode is done. GoHome must bring back the
 * title scene before the next mode is opened. All waiting is in game time, and a tour that gets
 * stuck ends in an Error that describes the screen.
 */
#include "playtest/tour.h"

#include <functional>
#include <map>
#include <ostream>
#include <set>

#include <fmt/format.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/yvm_common_define.h"
#include "engine/core/error.h"
#include "engine/core/scenes.h"
#include "menus/result/hard_milestones.h"
#include "play/game_manager.h"
#include "playtest/level_play.h"
#include "playtest/screen_reader.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

using Mode = CommonDefine::GameMode;

/// A player gives up on nothing, but a level that keeps beating the bot is worth a look.
constexpr int MOST_ATTEMPTS = 25;
/// Of game time without a level played.
constexpr double LONGEST_WITHOUT_PLAY = 90;

const char* NameOf(Mode mode) {
    return mode == Mode::Normal ? "main" : mode == Mode::Hard ? "hard" : "draw";
}

// Tells Play whether to play or to look for a button. A stopped clock or a fade means no, even
// with a level loaded. The draw mode must also have no outcome yet, so a finished drawing is not
// played again.
bool IsLevelWaiting() {
    if (Time::Scale() == 0 || SceneNavigator::Instance()->IsFading()) return false;
    if (const auto game = GameManager::Instance()) return game->IsPlayingGame();
    if (const auto game = YVMGameManager::Instance()) return game->IsPlayingGame() && !game->Outcome();
    return false;
}

// Describes the screen for error messages: loaded scenes, the buttons in reach and the texts
// shown.
std::string Screen() {
    std::vector<std::string> buttons;
    for (const auto& button : ReachableButtons()) buttons.push_back(button->Object().Name());
    return fmt::format("scenes {}, buttons {}, texts \"{}\"", fmt::join(Scenes::LoadedNames(), "+"),
                       fmt::join(buttons, " "), fmt::join(ShownTexts(), "\" \""));
}

class Tour {
public:
    // The stream is held by reference and must outlive the tour.
    Tour(const GameSetup& setup, std::ostream& out) : _player(setup), _out(out) {}

    void Run(const TourPlan& plan) {
        _player.Until(SceneName::TITLE);
        _player.Pass(1);

        Press({"NormalTouched"});
        // The endless stages follow on in the same numbering: with 272 numbered levels and the
        // default of 3, the goal is stage 275.
        const int lastMain = CommonDefine::TotalStage + plan.endlessStages;
        // The order is a priority, as the first name found is tapped: going on to the next level
        // comes before any popup.
        Play(Mode::Normal, {"NextTouched", "ShowPopup", "RewardCoind", "ShopCloseTouched"},
             [&] { return IsCleared(Mode::Normal, lastMain); });
        GoHome();

        if (plan.isHardPlayed) {
            Press({"HardTouched"});
            Press({"Level1"});
            Play(Mode::Hard, {"UseSkinTouched", "NextTouched"},
                 [&] { return IsCleared(Mode::Hard, CommonDefine::TotalStageHard); });
            GoHome();
            // Checks a row of COUNT skins in the save: from 10 with a count of 3 it would be 10,
            // 11 and 12. It runs after GoHome, which may still accept a skin on offer.
            for (int skin = HardMilestones::FIRST_SKIN; skin < HardMilestones::FIRST_SKIN + HardMilestones::COUNT;
                 ++skin)
                if (!UserData::IsOwedSkinCylinder(skin))
                    throw Error(fmt::format("the milestone skin {} is not won", skin));
        }

        if (plan.isDrawPlayed) {
            Press({"ButtonYVMTouched"});
            Press({"Group1"});
            Press({"Stage1"});
            Play(Mode::ILoveVermel, {"Next"},
                 [&] { return IsCleared(Mode::ILoveVermel, YVMCommonDefine::TotalStage); });
            GoHome();
        }

        constexpr auto TOTALS =
            R"({{"plays":{},"timeouts":{},"clears":{},"mostAttempts":{},"skinsWon":{},"coins":{},"gameHours":{:.2f}}})";
        // The clears are a set, so a stage cleared twice counts once, while each attempt adds to
        // the plays. The hours are game time, 3600 seconds each.
        _out << fmt::format(TOTALS, _plays, _timeouts, _clears.size(), _mostAttempts, _skinsWon, UserData::Coin(),
                            Time::UnscaledNow() / 3600)
             << std::endl;
    }

private:
    /// Plays levels until it is done. Between them it taps the first of the buttons that shows, or after a failure
    /// the retry button.
    void Play(Mode mode, const std::vector<std::string>& buttons, const std::function<bool()>& isDone) {
        // The limit runs from here at first, so a mode that never opens a level is caught too.
        double lastPlay = Time::UnscaledNow();
        bool isCleared = true;
        while (!isDone()) {
            if (IsLevelWaiting()) {
                isCleared = PlayLevel(mode);
                // Taken after the play, so that a long level does not use up the time allowed
                // between levels.
                lastPlay = Time::UnscaledNow();
            } else if (!TapFirstOf(isCleared ? buttons : std::vector<std::string>{"RetryTouched"})) {
                // Each round moves game time on, here by 0.25 s or by 0.2 s after a tap. Without
                // that the limit below would never be reached.
                _player.Pass(0.25f);
            }
            if (Time::UnscaledNow() - lastPlay > LONGEST_WITHOUT_PLAY)
                throw Error(fmt::format("no level in {:.0f} s of the {} mode; {}", LONGEST_WITHOUT_PLAY, NameOf(mode),
                                        Screen()));
        }
    }

    /// True when it clears the level.
    bool PlayLevel(Mode mode) {
        // Catches a wrong turn in the menus before the play is counted under the wrong mode.
        if (CommonDefine::GetCurrentGameMode() != mode) throw Error(fmt::format("not in the {} mode", NameOf(mode)));
        const int stage = CacheData::StageNo();
        // A missing entry starts at 0, so the first play is attempt 1. Attempts 1 to 25 are
        // played, and the 26th throws before it starts.
        const int attempt = ++_attempts[{mode, stage}];
        if (attempt > MOST_ATTEMPTS)
            throw Error(fmt::format("{} stage {} beat the bot {} times", NameOf(mode), stage, MOST_ATTEMPTS));
        const LevelPlay::Result result = PlayToEnd(_player);
        const bool isClear = result.outcome == LevelPlay::Outcome::Clear;
        // A level that runs on is played on, as a player would, and counted.
        const bool isTimeout = result.outcome == LevelPlay::Outcome::Timeout;
        if (isTimeout) ++_timeouts;
        ++_plays;
        _mostAttempts = std::max(_mostAttempts, attempt);
        if (isClear) _clears.insert({mode, stage});
        _out << fmt::format(R"({{"mode":"{}","stage":{},"attempt":{},"outcome":"{}","seconds":{:.1f}}})", NameOf(mode),
                            stage, attempt,
                            isClear     ? "clear"
                            : isTimeout ? "timeout"
                                        : "fail",
                            result.seconds)
             << std::endl;
        // A timeout returns false like a failure. If the level is still running, Play comes
        // straight back here without the retry button, and that uses up another attempt.
        return isClear;
    }

    bool IsCleared(Mode mode, int stage) const { return _clears.contains({mode, stage}); }

    /// Taps the first that shows within a few seconds.
    void Press(const std::vector<std::string>& buttons) {
        // 40 waits of 0.25 s make 10 s of game time before it gives up.
        for (int tries = 0; tries < 40; ++tries) {
            if (TapFirstOf(buttons)) return;
            _player.Pass(0.25f);
        }
        throw Error(fmt::format("none of {} shows; {}", fmt::join(buttons, " "), Screen()));
    }

    /// Takes a skin that is on offer on the way.
    void GoHome() {
        const std::vector<std::string> buttons{"UseSkinTouched", "HomeTouched", "Back"};
        Press(buttons);
        // Leaving may take several taps, such as a skin offer, then home. The loop stops as soon
        // as the title is loaded, and Until then waits for it if the taps ran out first.
        for (int tries = 0; tries < 8 && !Scenes::IsLoaded(SceneName::TITLE); ++tries) {
            if (!TapFirstOf(buttons)) _player.Pass(0.5f);
        }
        _player.Until(SceneName::TITLE);
        _player.Pass(1);
    }

    // Earlier names win. FindButton throws an Error for a name it cannot give, which here only
    // means trying the next one; other exceptions pass through. The wait after a tap lets the game
    // react before the screen is read again.
    bool TapFirstOf(const std::vector<std::string>& buttons) {
        for (const std::string& name : buttons) {
            Button* button = nullptr;
            try {
                button = &FindButton(name);
            } catch (const Error&) {
                continue;
            }
            if (name == "UseSkinTouched") ++_skinsWon;
            _player.Tap(PixelOf(*button));
            _player.Pass(0.2f);
            return true;
        }
        return false;
    }

    Player _player;
    std::ostream& _out;
    // Keyed by mode and stage, since stage 1 exists in each mode and must be counted apart.
    std::map<std::pair<Mode, int>, int> _attempts;
    std::set<std::pair<Mode, int>> _clears;
    int _plays = 0;
    int _timeouts = 0;
    int _mostAttempts = 0;
    int _skinsWon = 0;
};

}  // namespace

void RunTour(const GameSetup& setup, const TourPlan& plan, std::ostream& out) {
    Tour(setup, out).Run(plan);
}

}  // namespace vermel
