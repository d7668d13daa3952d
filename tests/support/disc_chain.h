#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace vermel {

/// The measures of a soft chain of discs like the game's strands.
struct DiscChain {
    static constexpr int LINKS = 14;
    static constexpr float RADIUS = 0.1f;
    static constexpr float INERTIA = 0.05f;
    static constexpr float GRAVITY_SCALE = 3;
    static constexpr float BEND_LIMIT = 20;
    static constexpr float SPRING_FREQUENCY = 40;

    /// Lays one out from `start` in the direction of `degrees`. Its links are the children of what is returned.
    static Ref<SceneObject> Make(Vec2 start, float degrees) {
        const auto root = SceneObject::Create("Chain");
        Ref<Rigidbody> previous;
        for (int i = 0; i < LINKS; ++i) {
            const auto link = SceneObject::Create("Link", root);
            link->SetLocalPosition({RADIUS * float(i), 0});
            const auto body = link->Add<Rigidbody>();
            body->SetInertia(INERTIA);
            body->SetGravityScale(GRAVITY_SCALE);
            body->SetInterpolated(true);
            const auto disc = link->Add<CircleCollider>();
            disc->SetRadius(RADIUS);
            disc->SetIgnoreSiblings(true);
            if (previous) {
                const auto hinge = link->Add<HingeJoint>();
                hinge->SetConnectedBody(previous);
                hinge->SetLimits(-BEND_LIMIT, BEND_LIMIT);
                hinge->SetUseLimits(true);
                const auto spring = link->Add<SpringJoint>();
                spring->SetConnectedBody(previous);
                spring->SetFrequency(SPRING_FREQUENCY);
            }
            previous = body;
        }
        root->SetPose(start, degrees);
        return root;
    }
};

}  // namespace vermel
