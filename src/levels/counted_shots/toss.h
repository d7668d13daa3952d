#pragma once

#include "common/show_at.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Throws a copy of one of the templates, with a random torque of up to `maxTorque` either way.
inline void TossOneOf(const std::vector<Ref<SceneObject>>& templates, Vec2 from, Vec2 towards, float force,
                      int maxTorque) {
    const auto body = ShowCopyAt(Random::Pick(templates), from)->Get<Rigidbody>();
    body->AddForce(Normalized(towards - from) * force);
    body->AddTorque(float(Random::Range(-maxTorque, maxTorque)));
}

}  // namespace vermel
