#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace vermel {

/// How far a tour goes.
struct TourPlan {
    /// Stages of the endless order played after the last numbered level.
    int endlessStages = 3;
    bool isHardPlayed = true;
    bool isDrawPlayed = true;
};

/// Plays the whole game from a new save through touches alone, as a player would: every main level and on into the
/// endless order, every hard level with its milestone skins, and every draw level, retrying what it fails. Prints a
/// line a play and a last line of totals. Throws, with what the screen shows, when it finds no way on.
void RunTour(const GameSetup& setup, const TourPlan& plan, std::ostream& out);

}  // namespace vermel
