/*
 * Sets the body's angular velocity anew in each frame: zero during a pause, otherwise through the
 * overridable `UpdateRotation`.
 */
#include "play/pieces/rotating_body.h"

#include "engine/physics/rigidbody.h"

namespace vermel {

void RotatingBody::OnFrame() {
    if (const auto body = Get<Rigidbody>()) _isPausing ? body->SetAngularVelocity(0) : UpdateRotation();
}

void RotatingBody::UpdateRotation() {
    Get<Rigidbody>()->SetAngularVelocity(_angularVelocity);
}

REGISTER_COMPONENT(RotatingBody);

}  // namespace vermel
