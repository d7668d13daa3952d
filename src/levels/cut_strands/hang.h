#pragma once

#include "engine/physics/joint.h"
#include "play/strand/udon.h"

namespace vermel {

inline constexpr float HANGING_GRAVITY = 1;
inline constexpr float FALLING_GRAVITY = 3;

inline void SetGravity(const Udon& strand, float scale) {
    for (const auto& body : strand.Object().GetAllInChildren<Rigidbody>()) body->SetGravityScale(scale);
}

/// Pins a strand's top tip where it is, to a new anchor below `owner`, and lets it swing lightly.
inline Ref<DistanceJoint> Hang(const Udon& strand, SceneObject& owner) {
    const auto anchor = SceneObject::Create("StaticMock", owner);
    anchor->SetPosition(strand.TopTip()->Position());
    const auto body = anchor->Add<Rigidbody>();
    body->SetType(BodyType::Kinematic);
    const auto joint = strand.TopTip()->Add<DistanceJoint>();
    joint->SetConnectedBody(body);
    SetGravity(strand, HANGING_GRAVITY);
    return joint;
}

}  // namespace vermel
