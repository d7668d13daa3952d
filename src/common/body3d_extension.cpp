/*
 * Offers raycasts and body freezing with three-dimensional types on top of flat physics. Points
 * and velocities get a z of 0, while rotation lies wholly in z.
 */
#include "common/body3d_extension.h"

#include "common/debug.h"

namespace vermel {
namespace {

/// A frozen body's motion.
struct VelocityTmp : Component {
    void Set(const Rigidbody& body) {
        AngularVelocity = {0, 0, body.AngularVelocity()};
        Velocity = {body.Velocity(), 0};
    }

    Vec3 AngularVelocity;
    Vec3 Velocity;
};

}  // namespace

// The drawn ray is blue up to the hit, or green over the full distance on a miss. Its length
// matches the distance only for a `direction` of length 1.
RaycastHit PhysicsExtentsion::RaycastAndDraw(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask) {
    const auto hit = Physics::Raycast(origin, direction, maxDistance, {layerMask});
    Debug::DrawRay(origin, direction * (hit ? hit->distance : maxDistance), hit ? Color{0, 0, 1} : Color{0, 1, 0},
                   RAY_DISPLAY_TIME, false);
    return hit ? RaycastHit{hit->collider, {hit->point, 0}, {hit->normal, 0}, hit->distance} : RaycastHit();
}

void Body3DExtension::Pause(Rigidbody& body, SceneObject& object) {
    object.Add<VelocityTmp>()->Set(body);
    body.SetType(BodyType::Kinematic);
    // A kinematic body goes on moving at its velocity, so both must be zeroed, after `Set` has
    // recorded them.
    body.SetVelocity({});
    body.SetAngularVelocity(0);
}

void Body3DExtension::Resume(Rigidbody& body, SceneObject& object) {
    const auto record = object.Get<VelocityTmp>();
    if (!record) return;
    body.SetType(BodyType::Dynamic);
    body.SetVelocity(record->Velocity);
    body.SetAngularVelocity(record->AngularVelocity.z);
    Destroy(record);
}

}  // namespace vermel
