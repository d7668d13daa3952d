#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace vermel {

/// The interactable buttons whose middle a finger can reach, from the back.
std::vector<Ref<Button>> ReachableButtons();
/// The middle of a button, in screen pixels.
Vec2 PixelOf(const Button& button);
/// The topmost reachable button with that object name, component or bound operation. Throws, saying why, without one.
Button& FindButton(const std::string& name);
std::vector<std::string> ShownTexts();

}  // namespace vermel
