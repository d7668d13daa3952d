#pragma once

#include <functional>

#include "playtest/bot/tracer.h"
#include "playtest/player.h"
#include "save/common_define.h"

namespace vermel {

/// One play of one level, on a fresh save in which the tutorials count as given.
struct LevelPlay {
    enum class Item { None, Big, Slow };
    enum class Outcome { Clear, Fail, Timeout, Error };

    struct Result {
        Outcome outcome = Outcome::Error;
        /// Of game time.
        float seconds = 0;
        int frames = 0;
        /// Of a draw-mode clear.
        int stars = 0;
        /// In the draw mode: the hint's length as a part of the ink that still earns three stars.
        float hintInk = 0;
        /// The longest time that a real strand kept half of itself or more beside the screen, where a player loses it.
        float aside = 0;
    };

    bool IsDrawMode() const { return mode == CommonDefine::GameMode::ILoveVermel; }
    bool HasLevelFile() const;
    /// Sets the stage up and leaves the game with the level about to load.
    void Enter(Player& player) const;
    /// `afterFrame` gets the number of the frame.
    Result Run(const std::function<void(int)>& afterFrame = {}) const;

    GameSetup setup;
    CommonDefine::GameMode mode = CommonDefine::GameMode::Normal;
    int stage = 1;
    bool isIdle = false;
    /// What the bot draws in the draw mode. To draw across the hint, it has bought it.
    Tracer::Stroke stroke = Tracer::Stroke::Hint;
    Item item = Item::None;
    int skin = 1;
    /// The screen that the level is entered from. From a menu, such as "Title", the level shows its hint.
    std::string fromScene;
};

/// Plays the running level to its end, or for a minute of game time. Throws when no level is running.
LevelPlay::Result PlayToEnd(Player& player, const LevelPlay& how = {}, const std::function<void(int)>& afterFrame = {});

}  // namespace vermel
