#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

/// Freezes a body and thaws it again. Its motion is kept meanwhile in a record on `object`, one for each pause.
class Body2DExtension {
public:
    static void Pause(Rigidbody& body, SceneObject& object);
    /// From the oldest record, if there is one. The body comes back dynamic, whatever it was.
    static void Resume(Rigidbody& body, SceneObject& object);
};

}  // namespace vermel
