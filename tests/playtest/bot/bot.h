#pragma once

#include <deque>

#include "playtest/bot/plan.h"
#include "playtest/player.h"

namespace vermel {

/// Plays the running level by touch alone, with a player's limits: it sees the level as it was a fifth of a second ago,
/// and its finger moves at most two screen widths a second.
class Bot {
public:
    explicit Bot(Player& player);
    ~Bot();

    /// Looks, and moves the finger for the next frame.
    void Act();

private:
    struct Moment {
        Sight sight;
        /// All that the finger had dragged by then, in world units.
        Vec2 dragged;
    };

    /// A player taps away the hint of a level entered from a menu when there is a moment. True while the finger is busy
    /// with it.
    bool TapHelpAway();
    /// How much further the finger should drag; nothing takes it off the screen.
    std::optional<Vec2> Decide(const Moment& seen);
    void Drag(Vec2 wanted);

    Player& _player;
    Plan _plan;
    Catcher _catcher;
    std::deque<Moment> _moments;
    Vec2 _dragged;
    /// Where the finger is, also while it is lifted.
    Vec2 _hand;
    int _stillFrames = 0;
    bool _isGoingToHelp = false;
    bool _isTappingHelp = false;
};

}  // namespace vermel
