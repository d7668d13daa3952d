#pragma once

#include "engine/core/component.h"

namespace vermel {

enum class BodyType { Dynamic, Kinematic, Static };

/// Puts its object under the control of physics. The colliders on it and below it, down to the next body, are its
/// shape.
///
/// Writing the object's pose teleports the body. Everything here may be set before the body's first step and while its
/// object is inactive, and a copy takes over the current values.
///
/// Settings: type, mass, inertia, gravityScale, drag, angularDrag, freezeX, freezeY, freezeRotation, interpolate,
/// bullet, velocity, angularVelocity.
class Rigidbody : public Component {
public:
    BodyType Type() const;
    void SetType(BodyType type);

    float Mass() const;
    void SetMass(float mass);
    /// Per unit of mass, about the centre; 0 takes it from the colliders.
    void SetInertia(float inertia);
    float GravityScale() const;
    void SetGravityScale(float scale);
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);

    struct Constraints {
        bool freezeX = false;
        bool freezeY = false;
        bool freezeRotation = false;
    };
    Constraints GetConstraints() const;
    void SetConstraints(Constraints constraints);
    /// Shows the object between the last two steps, so that 50 steps do not judder under 60 frames.
    void SetInterpolated(bool interpolated);
    /// Also guards against passing through other moving bodies. Costly.
    void SetBullet(bool bullet);

    /// As of the last step; an interpolated object lags behind it.
    Vec2 Position() const;
    float Angle() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A force or a torque lasts for the next step.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    // For the next step the body has the velocity that takes it there, so it pushes and is blocked. The last call wins.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
};

}  // namespace vermel
