#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

class JointLink;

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

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    explicit Joint(bool autoAnchor) : _autoAnchor(autoAnchor) {}

    /// For a setting that the joint is built from.
    template <class T>
    void Reshape(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Rebuild();
    }
    /// For a setting that a standing joint can take over.
    template <class T>
    void Retune(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Wake();
    }
    void Rebuild();
    /// Null while the joint is not running.
    const JointLink* Link() const { return _link; }

private:
    friend class JointLink;

    virtual void Build(JointLink& link) = 0;
    /// Follows `Build`, and any change of a setting or a mass.
    virtual void Tune(JointLink&) const {}
    void Wake();

    Ref<Rigidbody> _connectedBody;
    Vec2 _anchor;
    Vec2 _connectedAnchor;
    bool _autoAnchor;
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    bool _collideConnected = false;
    JointLink* _link = nullptr;
};

/// Settings: useLimits, minAngle, maxAngle, useMotor, motorSpeed, maxMotorTorque.
class HingeJoint : public Joint {
public:
    HingeJoint() : Joint(true) {}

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

    void Describe(Settings& settings) override;

private:
    void Build(JointLink& link) override;
    void Tune(JointLink& link) const override;

    bool _useLimits = false;
    float _minAngle = 0;
    float _maxAngle = 360;
    bool _useMotor = false;
    float _motorSpeed = 0;
    float _maxMotorTorque = 10000;
};

/// Keeps two anchors a distance apart; at 0 it pins them together. Settings: distance, autoDistance, maxDistanceOnly.
class DistanceJoint : public Joint {
public:
    DistanceJoint() : Joint(false) {}

    float GetDistance() const;
    void SetDistance(float distance);
    /// Takes the distance at which the anchors stand, whatever was given. On by default.
    void SetAutoDistance(bool automatic);
    /// Like a rope.
    void SetMaxDistanceOnly(bool only);

    void Describe(Settings& settings) override;

private:
    void Build(JointLink& link) override;

    float _distance = 1;
    bool _autoDistance = true;
    bool _maxDistanceOnly = false;
};

/// Pulls two anchors towards a distance. Settings: distance, autoDistance, frequency, dampingRatio.
class SpringJoint : public Joint {
public:
    SpringJoint() : Joint(false) {}

    void SetDistance(float distance);
    void SetAutoDistance(bool automatic);
    void SetFrequency(float hertz);
    void SetDampingRatio(float ratio);

    void Describe(Settings& settings) override;

private:
    void Build(JointLink& link) override;
    void Tune(JointLink& link) const override;

    float _distance = 1;
    bool _autoDistance = true;
    float _frequency = 1;
    float _dampingRatio = 0;
};

/// Welds two bodies; a frequency above 0 makes the weld springy. Settings: frequency, dampingRatio.
class FixedJoint : public Joint {
public:
    FixedJoint() : Joint(true) {}

    void SetFrequency(float hertz);
    void SetDampingRatio(float ratio);

    void Describe(Settings& settings) override;

private:
    void Build(JointLink& link) override;
    void Tune(JointLink& link) const override;

    float _frequency = 0;
    float _dampingRatio = 0;
};

}  // namespace vermel
