#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

// These reach every body on an object and on its active children, such as the tips of a strand.
void SetBodyTypes(SceneObject& object, BodyType type);
/// The whole force on each of them.
void AddForceToEach(SceneObject& object, Vec2 force);

}  // namespace vermel
