/*
 * Exposes four bulk edits that walk the components on an object and its children: changing body
 * types, locking hinges, stripping physics and copying a collider outline. Each runs on its own
 * and keeps no state apart from the polygon to copy from.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "play/strand/bodies.h"

namespace vermel {

/// Authoring operations on a strand built by hand. Play never calls them.
class AdjustUdon : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("targetPolygon", _targetPolygon); }

    void Expose(Operations& operations) override {
        operations.Add("ChangeTipToKinematic", this, &AdjustUdon::ChangeTipToKinematic);
        operations.Add("ChangeUdonJoin", this, &AdjustUdon::ChangeUdonJoin);
        operations.Add("RemoveAllRigidBody", this, &AdjustUdon::RemoveAllRigidBody);
        operations.Add("CopyPolygon", this, &AdjustUdon::CopyPolygon);
    }

    // Reaches all the bodies that SetBodyTypes finds, not a single tip.
    void ChangeTipToKinematic() { SetBodyTypes(Object(), BodyType::Kinematic); }

    void ChangeUdonJoin() {
        for (const auto& hinge : Object().GetAllInChildren<HingeJoint>()) {
            // Equal limits leave a hinge no angle to turn through. The added distance joint ties
            // the same two bodies together.
            hinge->SetLimits(0, 0);
            hinge->Object().Add<DistanceJoint>()->SetConnectedBody(hinge->ConnectedBody());
        }
    }

    // The order counts: joints go before the bodies they connect.
    void RemoveAllRigidBody() { RemoveAll<HingeJoint, SpringJoint, Rigidbody, CircleCollider>(); }

    void CopyPolygon() {
        // Comparing addresses skips a polygon on this object itself, so just those on children are
        // overwritten.
        for (const auto& polygon : Object().GetAllInChildren<PolygonCollider>())
            if (&polygon->Object() != &Object()) polygon->SetPoints(_targetPolygon->Points());
    }

private:
    template <class First, class... Rest>
    void RemoveAll() {
        // Removes one type completely before the recursion moves on to the next, and stops when no
        // types are left.
        for (const auto& component : Object().GetAllInChildren<First>()) DestroyNow(component);
        if constexpr (sizeof...(Rest) > 0) RemoveAll<Rest...>();
    }

    Ref<PolygonCollider> _targetPolygon;
};
REGISTER_COMPONENT(AdjustUdon);

}  // namespace vermel
