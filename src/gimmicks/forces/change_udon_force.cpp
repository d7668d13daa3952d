/*
 * Multiplies the velocity and spin of every body in a touching strand by one ratio, so touches
 * compound: at 0.8, two of them leave 0.64 of the motion.
 */
#include "gimmicks/forces/change_udon_force.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"

namespace vermel {

void ChangeUdonForce::OnContactEnter(const Contact& contact) {
    const auto strand = Udon::Of(contact.other);
    if (!strand) return;
    for (const auto& body : strand->Object().GetAllInChildren<Rigidbody>()) {
        body->SetVelocity(body->Velocity() * _ratio);
        body->SetAngularVelocity(body->AngularVelocity() * _ratio);
    }
}
REGISTER_COMPONENT(ChangeUdonForce);

}  // namespace vermel
