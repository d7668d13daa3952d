#pragma once

#include "engine/core/scene_object.h"

namespace vermel {

/// Shows a copy of a template, which may be a hidden one, at a world position.
inline Ref<SceneObject> ShowCopyAt(Ref<SceneObject> original, Vec2 position, Ref<SceneObject> parent = {}) {
    const auto copy = InstantiateAt(original, position, parent);
    copy->SetActive(true);
    return copy;
}

/// Moves a hidden object to a world position and shows it there.
inline void ShowAt(SceneObject& object, Vec2 position) {
    object.SetPosition(position);
    object.SetActive(true);
}

}  // namespace vermel
