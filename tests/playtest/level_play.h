#pragma once

#include <functional>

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
    };

    /// Sets the stage up and leaves the game with the level about to load.
    void Enter(Player& player) const;
    /// `afterFrame` gets the number of the frame.
    Result Run(const std::function<void(int)>& afterFrame = {}) const;

    GameSetup setup;
    CommonDefine::GameMode mode = CommonDefine::GameMode::Normal;
    int stage = 1;
    bool isIdle = false;
    Item item = Item::None;
    int skin = 1;
};

/// Plays the running level to its end, or for a minute of game time. Throws when no level is running.
LevelPlay::Result PlayToEnd(Player& player, bool isIdle = false, const std::function<void(int)>& afterFrame = {});

}  // namespace vermel
