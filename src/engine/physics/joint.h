#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Ties its object's body to another body, or to the world. It is built at the next step, from the poses then. Joined
/// bodies do not collide. A joint whose other body is destroyed or inactive holds nothing.
///
/// Settings: connectedBody, anchor, connectedAnchor, autoAnchor, breakForce, breakTorque, collideConnected.
class Joint : public Component {
public:
    Ref<Rigidbody> ConnectedBody() const;
    void SetConnectedBody(Ref<Rigidbody> body);
    /// In this object's space.
    void SetAnchor(Vec2 anchor);
    /// In the other object's space, or in the world's without one.
    void SetConnectedAnchor(Vec2 anchor);
    /// Puts the other anchor where this one is, whatever was given. On by default for hinges and fixed joints.
    void SetAutoAnchor(bool automatic);
    /// Beyond these the joint reports `OnJointBreak` on its object and destroys itself. Infinite by default.
    void SetBreakForce(float force);
    void SetBreakTorque(float torque);
};

/// Settings: useLimits, minAngle, maxAngle, useMotor, motorSpeed, maxMotorTorque.
class HingeJoint : public Joint {
public:
    /// How far this body has turned against the other since the joint was built. As with the limits and the motor,
    /// clockwise is positive.
    float Angle() const;
    void SetLimits(float minDegrees, float maxDegrees);
    void SetUseLimits(bool use);
    void SetUseMotor(bool use);
    /// Degrees a second.
    float MotorSpeed() const;
    void SetMotorSpeed(float speed);
    void SetMaxMotorTorque(float torque);
};

/// Keeps two anchors a distance apart; at 0 it pins them together. Settings: distance, autoDistance, maxDistanceOnly.
class DistanceJoint : public Joint {
public:
    float GetDistance() const;
    void SetDistance(float distance);
    /// Takes the distance at which the anchors stand, whatever was given. On by default.
    void SetAutoDistance(bool automatic);
    /// Like a rope.
    void SetMaxDistanceOnly(bool only);
};

/// Pulls two anchors towards a distance. Settings: distance, autoDistance, frequency, dampingRatio.
class SpringJoint : public Joint {
public:
    void SetDistance(float distance);
    void SetAutoDistance(bool automatic);
    void SetFrequency(float hertz);
    void SetDampingRatio(float ratio);
};

/// Welds two bodies; a frequency above 0 makes the weld springy. Settings: frequency, dampingRatio.
class FixedJoint : public Joint {
public:
    void SetFrequency(float hertz);
    void SetDampingRatio(float ratio);
};

}  // namespace vermel
