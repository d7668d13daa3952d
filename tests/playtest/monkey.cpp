/*
 * Drives a Player with random deeds until the given game time is used up. After a deed and a
 * random pause, Inspect looks at the screen, and its two timers turn a dead end into an error. A
 * failure on the way leaves Run with the time, the loaded scenes and the latest deeds added.
 */
#include "playtest/monkey.h"

#include <deque>
#include <ostream>
#include <set>

#include <fmt/format.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "engine/core/scenes.h"
#include "play/game_manager.h"
#include "playtest/level_play.h"
#include "playtest/screen_reader.h"

namespace vermel {
namespace {

constexpr double LONGEST_WITHOUT_BUTTON = 20;
constexpr double LONGEST_FROZEN_MENU = 2;
constexpr std::size_t REMEMBERED_DEEDS = 12;

class Monkey {
public:
    // One seed starts both the game and the monkey's choices.
    explicit Monkey(const GameSetup& setup) : _player(setup), _random(setup.seed) {}

    void Run(float minutes, std::ostream& out) {
        try {
            // The limit is in the game's unscaled seconds, so a time scale of 0 does not keep the
            // run from ending.
            while (Time::UnscaledNow() < minutes * 60) {
                Act();
                _player.Pass(_random.Range(0, 4) == 0 ? _random.Range(0.f, 2.f) : _random.Range(0.f, 0.3f));
                Inspect();
            }
        } catch (const std::exception& failure) {
            throw Error(fmt::format("at {:.0f} s in {}: {}; after: {}", Time::UnscaledNow(),
                                    fmt::join(Scenes::LoadedNames(), "+"), failure.what(), fmt::join(_deeds, ", ")));
        }
        out << fmt::format("Nothing found. Scenes seen: {}\n", fmt::join(_scenesSeen, " "));
    }

private:
    void Act() {
        // A single roll goes down the chain, and a branch whose condition fails hands it on. With
        // no video showing, a 10 plays the level if one is running, otherwise taps a button, and
        // drags when there is none.
        const int roll = _random.Range(0, 100);
        const auto buttons = ReachableButtons();
        const auto game = GameManager::Instance();
        if (roll < 3) {
            Note("background");
            _player.GetEngine().LeaveForBackground();
            _player.SkipHours(_random.Range(0.f, 9.f));
            _player.GetEngine().SetInBackground(false);
        } else if (_player.GetPlugin().IsShowingVideo()) {
            // Both lines test the same roll, so the note tells what is done: a multiple of 3
            // closes the video early.
            Note(roll % 3 == 0 ? "video close" : "video watch");
            _player.GetPlugin().FinishVideo(roll % 3 != 0);
        } else if (roll < 5) {
            const std::array messages{"StartInterstial", "FinishInterstial", "ShowGDRP", "HideHouseAds",
                                      "OnInitNative"};
            Note(messages[_random.Range(0, int(messages.size()))]);
            // Note has just put the message at the back.
            Engine::PostMessage("NativeManager", _deeds.back());
        } else if (roll < 30 && game && game->IsPlayingGame() && Time::Scale() > 0 && buttons.size() <= 2 &&
                   !SceneNavigator::Instance()->IsFading()) {
            Note("play");
            PlayToEnd(_player);
        } else if (roll < 70 && !buttons.empty()) {
            const auto button = buttons[_random.Range(0, int(buttons.size()))];
            Note("tap " + button->Object().Name());
            _player.Tap(PixelOf(*button));
        } else {
            Note("drag");
            _player.Down(AnyPixel());
            _player.Slide(AnyPixel(), _random.Range(0.f, 0.8f));
            _player.Up();
        }
    }

    void Inspect() {
        const double now = Time::UnscaledNow();
        // A video counts as a way on, since Act can finish it.
        if (!ReachableButtons().empty() || _player.GetPlugin().IsShowingVideo()) _lastWayOn = now;
        // The two game scenes may stand at time scale 0 for as long as they like; elsewhere the
        // timer runs.
        if (Time::Scale() > 0 || Scenes::IsLoaded(SceneName::GAME) || Scenes::IsLoaded(SceneName::YVM_GAME))
            _lastUnfrozen = now;
        // Measured from the last good look: with a button last seen at 100 s, this throws after
        // 120 s.
        if (now - _lastWayOn > LONGEST_WITHOUT_BUTTON) throw Error("there is no way on");
        if (now - _lastUnfrozen > LONGEST_FROZEN_MENU) throw Error("a menu is left at time scale 0");
        for (const std::string& scene : Scenes::LoadedNames()) _scenesSeen.insert(scene);
    }

    Vec2 AnyPixel() { return Device::Current().ScreenSize() * Vec2{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)}; }

    void Note(std::string deed) {
        _deeds.push_back(std::move(deed));
        if (_deeds.size() > REMEMBERED_DEEDS) _deeds.pop_front();
    }

    Player _player;
    RandomGenerator _random;
    std::deque<std::string> _deeds;
    std::set<std::string> _scenesSeen;
    double _lastWayOn = 0;
    double _lastUnfrozen = 0;
};

}  // namespace

void RunMonkey(const GameSetup& setup, float minutes, std::ostream& out) {
    Monkey(setup).Run(minutes, out);
}

}  // namespace vermel
