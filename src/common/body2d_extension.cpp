/*
 * Freezes a body by storing its velocities in a component and making it static, and thaws it by
 * writing them back.
 */
#include "common/body2d_extension.h"

namespace vermel {
namespace {

/// A frozen body's motion.
class Velocity2DTmp : public Component {
public:
    void Set(const Rigidbody& body) {
        _angularVelocity = body.AngularVelocity();
        _velocity = body.Velocity();
    }

    float AngularVelocity() const { return _angularVelocity; }
    Vec2 Velocity() const { return _velocity; }

private:
    float _angularVelocity = 0;
    Vec2 _velocity;
};

}  // namespace

void Body2DExtension::Pause(Rigidbody& body, SceneObject& object) {
    // Recorded before the type changes, so the copy does not depend on what the change does to the
    // velocities.
    object.Add<Velocity2DTmp>()->Set(body);
    body.SetType(BodyType::Static);
}

void Body2DExtension::Resume(Rigidbody& body, SceneObject& object) {
    const auto record = object.Get<Velocity2DTmp>();
    // A body that was not paused is left as it is.
    if (!record) return;
    body.SetType(BodyType::Dynamic);
    body.SetVelocity(record->Velocity());
    body.SetAngularVelocity(record->AngularVelocity());
    Destroy(record);
}

}  // namespace vermel
