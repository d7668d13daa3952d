#pragma once

#include "engine/core/component.h"

namespace vermel {

class ScrollView;

/// Unloads a scene that lies on top of another. One that was opened by itself gives way to the title.
void CloseMenuScene(const std::string& sceneName);

/// Lets a list use the height that a tall screen adds.
void FitToTallScreen(ScrollView& list);

}  // namespace vermel
