#pragma once

#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Shows a cup skin's closed eyes for some scaled seconds, then what was shown before.
Routine CloseEyes(int skin, Ref<SpriteRenderer> left, Ref<SpriteRenderer> right, float seconds);

}  // namespace vermel
