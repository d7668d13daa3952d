#pragma once

#include "engine/core/scene_object.h"

namespace vermel {

/// One beat of a sideways shudder that dies away. Puts the object beside its resting place, to the other side than the
/// beat before, and returns the new offset: 0 once it is at rest.
inline float Shudder(SceneObject& object, Vec2 rest, float offset) {
    constexpr float DECAY = -0.95f;
    constexpr float SMALLEST = 0.01f;
    offset *= DECAY;
    if (std::abs(offset) < SMALLEST) offset = 0;
    object.SetPosition(rest);
    object.SetLocalPosition(object.LocalPosition() + Vec2(offset, 0));
    return offset;
}

}  // namespace vermel
