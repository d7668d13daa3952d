#pragma once

#include <vector>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace vermel {

/// The draw mode's player: it draws one stroke by touch, no faster than a hand, and then watches.
class Tracer {
public:
    enum class Stroke {
        /// The points of the level's hint.
        Hint,
        /// The same, as an unsteady hand would draw them.
        WobblyHint,
        /// A short dash across the hint, which takes its place when it is shown.
        AcrossHint,
        Tap,
    };

    /// The current stage's hint line. Throws when it has none.
    static const std::vector<Vec2>& HintPoints();

    Tracer(Player& player, Stroke stroke) : _player(player), _stroke(stroke) {}

    /// Moves the finger for the next frame.
    void Act();

private:
    /// Where the finger is in each frame, in the world.
    std::vector<Vec2> Plan() const;

    Player& _player;
    Stroke _stroke;
    int _frame = 0;
    std::vector<Vec2> _way;
};

}  // namespace vermel
