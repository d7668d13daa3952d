/*
 * Holds a body's settings, its velocity and the orders for its next step, without calling the
 * solver. Enabling the component registers it with the current PhysicsWorld, whose BodyLink
 * carries the values across. Setters therefore work with or without a link. Forces and torques add
 * up in the orders, while a linear impulse changes the stored velocity at once.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {

void Rigidbody::Describe(Settings& settings) {
    settings.Add("type", _type);
    settings.Add("mass", _mass);
    settings.Add("inertia", _inertia);
    settings.Add("gravityScale", _gravityScale);
    settings.Add("drag", _drag);
    settings.Add("angularDrag", _angularDrag);
    settings.Add("freezeX", _constraints.freezeX);
    settings.Add("freezeY", _constraints.freezeY);
    settings.Add("freezeRotation", _constraints.freezeRotation);
    settings.Add("interpolate", _isInterpolated);
    settings.Add("bullet", _isBullet);
    settings.Add("velocity", _velocity);
    settings.Add("angularVelocity", _angularVelocity);
}

// PhysicsWorld::Renew also calls this on running bodies, with no OnDisabled before it, so it has
// to remain correct when repeated for a new world.
void Rigidbody::OnEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

// Invalidates the link only if the value really changed, so setting the same mass every frame
// costs nothing. Without a link the value is just stored. Drag, interpolation and velocity do not
// go through here.
template <class T>
void Rigidbody::Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && _link) _link->Invalidate();
}

BodyType Rigidbody::Type() const {
    return _type;
}

void Rigidbody::SetType(BodyType type) {
    // Must run before Change overwrites the old type. Only the switch to static clears the
    // velocity; a repeated call keeps one that was set in the meantime.
    if (type == BodyType::Static && _type != type) {
        _velocity = {};
        _angularVelocity = 0;
    }
    Change(_type, type);
}

float Rigidbody::Mass() const {
    return _mass;
}

void Rigidbody::SetMass(float mass) {
    Change(_mass, mass);
}

void Rigidbody::SetInertia(float inertia) {
    Change(_inertia, inertia);
}

float Rigidbody::GravityScale() const {
    return _gravityScale;
}

void Rigidbody::SetGravityScale(float scale) {
    Change(_gravityScale, scale);
}

float Rigidbody::Drag() const {
    return _drag;
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
}

float Rigidbody::AngularDrag() const {
    return _angularDrag;
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
}

Rigidbody::Constraints Rigidbody::GetConstraints() const {
    return _constraints;
}

void Rigidbody::SetConstraints(Constraints constraints) {
    Change(_constraints, constraints);
}

void Rigidbody::SetInterpolated(bool interpolated) {
    _isInterpolated = interpolated;
}

void Rigidbody::SetBullet(bool bullet) {
    Change(_isBullet, bullet);
}

Vec2 Rigidbody::Position() const {
    return _link ? _link->CurrentPose().position : Object().Position();
}

float Rigidbody::Angle() const {
    return _link ? _link->CurrentPose().degrees : Object().Angle();
}

Vec2 Rigidbody::Velocity() const {
    return _velocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (IsFinite(velocity)) _velocity = velocity;
}

float Rigidbody::AngularVelocity() const {
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (IsFinite(degreesPerSecond)) _angularVelocity = degreesPerSecond;
}

void Rigidbody::AddForce(Vec2 force) {
    if (IsFinite(force)) _orders.force += force;
}

// The torque is taken about the body's origin, not its centre of mass: a force of (0, 10) applied
// 2 to the right of the origin adds 20. The same force also counts in full towards the linear sum.
void Rigidbody::AddForceAt(Vec2 force, Vec2 worldPoint) {
    if (!IsFinite(force) || !IsFinite(worldPoint)) return;
    _orders.force += force;
    _orders.offCentreForce += force;
    _orders.torque += Cross(worldPoint - Position(), force);
}

void Rigidbody::AddTorque(float torque) {
    if (IsFinite(torque)) _orders.torque += torque;
}

// An impulse of 6 on a mass of 2 adds 3 to the velocity. With a mass of 0 the quotient is not
// finite, so SetVelocity drops it.
void Rigidbody::AddImpulse(Vec2 impulse) {
    if (_type == BodyType::Dynamic) SetVelocity(_velocity + impulse / _mass);
}

// Waits for the step, since an inertia of 0 leaves the real value to the colliders and there is
// nothing to divide by here.
void Rigidbody::AddAngularImpulse(float impulse) {
    if (IsFinite(impulse)) _orders.angularImpulse += impulse;
}

void Rigidbody::MovePosition(Vec2 position) {
    if (IsFinite(position)) _orders.position = position;
}

void Rigidbody::MoveRotation(float degrees) {
    if (IsFinite(degrees)) _orders.angle = degrees;
}

REGISTER_COMPONENT(Rigidbody);

}  // namespace vermel
