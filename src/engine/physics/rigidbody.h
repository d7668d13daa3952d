#pragma once

#include <optional>

#include "engine/core/component.h"

namespace vermel {

class BodyLink;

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
    /// Becoming static stops the body; a velocity set after that waits until it can move again.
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

        bool operator==(const Constraints&) const = default;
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

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class BodyLink;

    /// What was asked of the next step.
    struct Orders {
        Vec2 force;
        /// The part of the force that acts off the centre. Its moment about the body's origin is in `torque`.
        Vec2 offCentreForce;
        float torque = 0;
        float angularImpulse = 0;
        std::optional<Vec2> position;
        std::optional<float> angle;
    };

    template <class T>
    void Change(T& setting, T value);

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _inertia = 0;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Constraints _constraints;
    bool _isInterpolated = false;
    bool _isBullet = false;
    Vec2 _velocity;
    float _angularVelocity = 0;
    Orders _orders;
    BodyLink* _link = nullptr;
};

}  // namespace vermel
