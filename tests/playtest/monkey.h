#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace vermel {

/// Plays the whole game at random: taps, drags, trips to the background and the plugin's answers. Throws, with what it
/// did last, on an error, a screen with no way on, or a menu left at time scale 0.
void RunMonkey(const GameSetup& setup, float minutes, std::ostream& out);

}  // namespace vermel
