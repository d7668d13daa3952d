/*
 * Holds the settings of the joints and translates them into solver joints. A change to what a
 * joint is built from drops the solver's joint, and the link calls `Build` again at its next
 * update. A change that a standing joint can take only disturbs the world, and `Tune` carries the
 * value over. `Build` lays out a definition through the link, which adds the bodies and anchors;
 * `Tune` runs once the solver's joint exists.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

// The cast is unchecked: `Kind` must be what `Build` created, and the joint must already be made,
// which the link sees to before it calls `Tune`.
template <class Kind>
Kind& BuiltAs(const JointLink& link) {
    return static_cast<Kind&>(*link.Built());
}

// Equal limits make the rod rigid; with a gap between them it is free inside the gap, apart from
// any stiffness.
b2DistanceJointDef Rod(float length, float minLength, float maxLength) {
    b2DistanceJointDef rod;
    rod.length = SaneAmount(length);
    rod.minLength = SaneAmount(minLength);
    rod.maxLength = SaneAmount(maxLength);
    return rod;
}

// The stiffness depends on the masses of both bodies, so it has to be worked out again when a mass
// changes. A mass of 1 on a static body at 1 hertz gets (2 * pi)^2, about 39.5, from
// `b2LinearStiffness`.
template <class Kind>
void Soften(Kind& joint, decltype(b2LinearStiffness) stiffnessFor, float hertz, float dampingRatio) {
    float stiffness = 0;
    float damping = 0;
    stiffnessFor(stiffness, damping, SaneAmount(hertz), SaneAmount(dampingRatio), joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(Sane(stiffness));
    joint.SetDamping(Sane(damping));
}

}  // namespace

void Joint::Describe(Settings& settings) {
    settings.Add("connectedBody", _connectedBody);
    settings.Add("anchor", _anchor);
    settings.Add("connectedAnchor", _connectedAnchor);
    settings.Add("autoAnchor", _autoAnchor);
    settings.Add("breakForce", _breakForce);
    settings.Add("breakTorque", _breakTorque);
    settings.Add("collideConnected", _collideConnected);
}

void Joint::OnEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Joint::OnDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

Ref<Rigidbody> Joint::ConnectedBody() const {
    return _connectedBody;
}

// Compares identities, so setting the same body again leaves the joint standing.
void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    if (std::exchange(_connectedBody, body).Id() != body.Id()) Rebuild();
}

void Joint::SetAnchor(Vec2 anchor) {
    Reshape(_anchor, anchor);
}

// With the automatic anchor on, the link replaces this point when it builds, though a change still
// causes a rebuild.
void Joint::SetConnectedAnchor(Vec2 anchor) {
    Reshape(_connectedAnchor, anchor);
}

void Joint::SetAutoAnchor(bool automatic) {
    Reshape(_autoAnchor, automatic);
}

// The link reads the limit from here whenever it checks the load, so the solver's joint needs no
// change.
void Joint::SetBreakForce(float force) {
    Retune(_breakForce, force);
}

void Joint::SetBreakTorque(float torque) {
    Retune(_breakTorque, torque);
}

// Only lets go. The link then holds neither a joint nor a plan for one, which makes its next
// update build anew. Its rest angle survives this, so a hinge keeps its zero.
void Joint::Rebuild() {
    if (_link) _link->Release();
}

// Without a link there is nothing to disturb, and the new value is read when the joint is next
// built.
void Joint::Wake() {
    if (_link) PhysicsWorld::Current().Disturb();
}

void HingeJoint::Describe(Settings& settings) {
    Joint::Describe(settings);
    settings.Add("useLimits", _useLimits);
    settings.Add("minAngle", _minAngle);
    settings.Add("maxAngle", _maxAngle);
    settings.Add("useMotor", _useMotor);
    settings.Add("motorSpeed", _motorSpeed);
    settings.Add("maxMotorTorque", _maxMotorTorque);
}

float HingeJoint::Angle() const {
    return Link() ? Degrees(Link()->Angle()) : 0;
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    Retune(_minAngle, minDegrees);
    Retune(_maxAngle, maxDegrees);
}

void HingeJoint::SetUseLimits(bool use) {
    Retune(_useLimits, use);
}

void HingeJoint::SetUseMotor(bool use) {
    Retune(_useMotor, use);
}

float HingeJoint::MotorSpeed() const {
    return _motorSpeed;
}

void HingeJoint::SetMotorSpeed(float speed) {
    Retune(_motorSpeed, speed);
}

void HingeJoint::SetMaxMotorTorque(float torque) {
    Retune(_maxMotorTorque, torque);
}

// Limits and motor are left to `Tune`, which follows as soon as the joint is made.
void HingeJoint::Build(JointLink& link) {
    link.Create(b2RevoluteJointDef());
}

void HingeJoint::Tune(JointLink& link) const {
    auto& hinge = BuiltAs<b2RevoluteJoint>(link);
    // The solver requires lower <= upper, so limits given as 90 and -45 become -45 to 90. The
    // braces matter: `std::minmax` of a list returns values, while with two arguments it would
    // return references to temporaries that are already gone.
    const auto [lower, upper] = std::minmax({Sane(Radians(_minAngle)), Sane(Radians(_maxAngle))});
    hinge.SetLimits(lower, upper);
    hinge.EnableLimit(_useLimits);
    hinge.EnableMotor(_useMotor);
    hinge.SetMotorSpeed(Sane(Radians(_motorSpeed)));
    hinge.SetMaxMotorTorque(SaneAmount(_maxMotorTorque));
}

void DistanceJoint::Describe(Settings& settings) {
    Joint::Describe(settings);
    settings.Add("distance", _distance);
    settings.Add("autoDistance", _autoDistance);
    settings.Add("maxDistanceOnly", _maxDistanceOnly);
}

float DistanceJoint::GetDistance() const {
    return _distance;
}

void DistanceJoint::SetDistance(float distance) {
    Reshape(_distance, distance);
}

void DistanceJoint::SetAutoDistance(bool automatic) {
    Reshape(_autoDistance, automatic);
}

void DistanceJoint::SetMaxDistanceOnly(bool only) {
    Reshape(_maxDistanceOnly, only);
}

void DistanceJoint::Build(JointLink& link) {
    // Overwrites the setting, so `GetDistance` reports the measured length after a build, and
    // switching the automatic distance off keeps it.
    if (_autoDistance) _distance = link.AnchorDistance();
    // Without a length there is no direction to pull in.
    if (_distance <= 2 * b2_linearSlop) return link.Create(b2RevoluteJointDef());
    // A rope has a lower limit of 0; otherwise both limits equal the distance and the rod is
    // rigid.
    link.Create(Rod(_distance, _maxDistanceOnly ? 0 : _distance, _distance));
}

void SpringJoint::Describe(Settings& settings) {
    Joint::Describe(settings);
    settings.Add("distance", _distance);
    settings.Add("autoDistance", _autoDistance);
    settings.Add("frequency", _frequency);
    settings.Add("dampingRatio", _dampingRatio);
}

void SpringJoint::SetDistance(float distance) {
    Reshape(_distance, distance);
}

void SpringJoint::SetAutoDistance(bool automatic) {
    Reshape(_autoDistance, automatic);
}

void SpringJoint::SetFrequency(float hertz) {
    // Crossing zero swaps a rigid rod for a springy one, which only `Build` can do. From 0 to 2
    // rebuilds, from 2 to 3 only retunes. The test must come before `Retune` overwrites the old
    // value.
    if ((hertz > 0) != (_frequency > 0)) Rebuild();
    Retune(_frequency, hertz);
}

void SpringJoint::SetDampingRatio(float ratio) {
    Retune(_dampingRatio, ratio);
}

void SpringJoint::Build(JointLink& link) {
    if (_autoDistance) _distance = link.AnchorDistance();
    // A spring gets the widest limits, so that only its stiffness holds it to the distance.
    link.Create(_frequency > 0 ? Rod(_distance, 0, b2_maxFloat) : Rod(_distance, _distance, _distance));
}

void SpringJoint::Tune(JointLink& link) const {
    Soften(BuiltAs<b2DistanceJoint>(link), b2LinearStiffness, _frequency, _dampingRatio);
}

void FixedJoint::Describe(Settings& settings) {
    Joint::Describe(settings);
    settings.Add("frequency", _frequency);
    settings.Add("dampingRatio", _dampingRatio);
}

// No rebuild at zero, unlike the spring: a weld joint with no stiffness is simply rigid.
void FixedJoint::SetFrequency(float hertz) {
    Retune(_frequency, hertz);
}

void FixedJoint::SetDampingRatio(float ratio) {
    Retune(_dampingRatio, ratio);
}

void FixedJoint::Build(JointLink& link) {
    link.Create(b2WeldJointDef());
}

void FixedJoint::Tune(JointLink& link) const {
    // Only the angle becomes springy; the weld still holds the anchors together.
    Soften(BuiltAs<b2WeldJoint>(link), b2AngularStiffness, _frequency, _dampingRatio);
}

REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(DistanceJoint);
REGISTER_COMPONENT(SpringJoint);
REGISTER_COMPONENT(FixedJoint);

}  // namespace vermel
