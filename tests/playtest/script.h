#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace vermel {

/// Plays commands, one a line, and prints their answers. Throws, with the line's number, at one that cannot be done.
/// False when the script ended by `crash`, after which the game must not be told to quit.
bool RunScript(Player& player, std::istream& script, std::ostream& out);

}  // namespace vermel
