/*
 * Waits for a strand's top tip, then joins it to this object's body and takes the strand over as a
 * child.
 */
#include "play/strand/udon_catcher.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "play/strand/udon.h"

namespace vermel {

void UdonCatcher::OnTriggerEnter(Collider& other) {
    const auto strand = Udon::Of(other);
    SceneObject& tip = other.Object();
    if (_isCatched || !strand || strand->TopTip() != tip) return;

    // Moving to the tip first means the joint of length 0 has no gap to close.
    Object().SetPosition(tip.Position());
    const auto joint = tip.Add<DistanceJoint>();
    joint->SetConnectedBody(Get<Rigidbody>());
    // Automatic distance is switched off before the fixed 0 is set.
    joint->SetAutoDistance(false);
    joint->SetDistance(0);
    strand->Object().SetParent(Object());
    _isCatched = true;
}

REGISTER_COMPONENT(UdonCatcher);

}  // namespace vermel
