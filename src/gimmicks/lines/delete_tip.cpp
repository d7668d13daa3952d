/*
 * Counts down the tips that touch it: with 2 to take, the event carries 1, then 0, and the next
 * touch of any collider halts the zone and disables it.
 */
#include "gimmicks/lines/delete_tip.h"

#include "engine/physics/collider.h"

namespace vermel {

void DeleteTip::OnTriggerEnter(Collider& other) {
    if (TipDeleteRemain <= 0) {
        if (const auto body = Get<Rigidbody>()) body->SetVelocity({});
        if (const auto zone = Get<BoxCollider>()) zone->SetEnabled(false);
    } else if (other.Object().NameContains("Tip")) {
        DeleteTipObj.Raise(other.Object(), --TipDeleteRemain);
    }
}

REGISTER_COMPONENT(DeleteTip);

}  // namespace vermel
