/*
 * Hands one object's pose, settings and orders to a solver body and brings the result back.
 * ReadObject takes in a pose written from outside, ApplySettings passes on what was marked stale,
 * BeginStep and EndStep go round the solver's step, and WriteObject shows the outcome on the
 * object. _current is where the body stands, while _written and _shown let ReadObject tell the
 * link's own writing from a new pose.
 */
#include "engine/physics/body_link.h"

#include "engine/physics/collider_link.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

// Smaller differences are the rounding of a new parent or scale, not a written pose.
constexpr float POSITION_NOISE = 1e-4f;
constexpr float ANGLE_NOISE = 2e-3f;

constexpr float MIN_MASS = 1e-4f;
/// Per unit of mass.
constexpr float MIN_INERTIA = 1e-4f;

b2BodyType ToSolver(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

// Takes the frame's position off and turns the rest back by its angle, so the frame's own scale
// stays in the result. An object 2 to the right of a frame turned by 90 degrees gets the origin
// (0, -2).
Affine SpaceWithin(const Transform& object, const Transform& frame) {
    Affine space = object.LocalToWorld();
    space.origin -= frame.Position();
    return Affine::Of({}, -frame.Angle()) * space;
}

BodyLink::BodyLink(PhysicsWorld& world, Rigidbody& owner)
    : _world(world), _owner(owner), _serial(world.NextSerial()), _revision(owner.Object().PoseRevision()) {
    const BodyPose pose = BodyPose::Of(owner.Object());
    _previous = _current = _written = _shown = {FromSolver(ToSolver(pose.position)), Sane(pose.degrees)};

    b2BodyDef definition;
    definition.type = ToSolver(owner._type);
    definition.position = ToSolver(_current.position);
    definition.angle = Radians(_current.degrees);
    _body = world.Solver().CreateBody(&definition);
    owner._link = this;
    ReadPlace();
    world.Rearrange();
}

BodyLink::~BodyLink() {
    while (!_colliders.empty()) _colliders.back()->Release();
    _world.Solver().DestroyBody(_body);
    _owner._link = nullptr;
    _world.Rearrange();
}

BodyPose BodyLink::CurrentPose() {
    ReadObject();
    return _current;
}

void BodyLink::Attach(ColliderLink& collider) {
    _colliders.push_back(&collider);
    Invalidate();
}

void BodyLink::Detach(ColliderLink& collider) {
    std::erase(_colliders, &collider);
    Invalidate();
}

void BodyLink::ReadObject() {
    const SceneObject& object = _owner.Object();
    if (std::exchange(_revision, object.PoseRevision()) == object.PoseRevision()) return;
    ReadPlace();

    // Each part counts on its own, or turning an interpolated object would also pull it back to where it is shown.
    bool isMoved = false;
    const auto read = [&](auto part, float noise) {
        BodyPose pose = BodyPose::Of(object);
        // Measured against _shown, since an interpolated object stands elsewhere than its body:
        // shown at x 1.5 with the body at 2, an untouched x differs by 0 and the body stays at 2.
        if (!IsFinite(part(pose)) || std::abs(part(pose) - part(_shown)) < noise) return;
        part(_previous) = part(_current) = part(_written) = part(_shown) = Sane(part(pose));
        isMoved = true;
    };
    read([](BodyPose& pose) -> float& { return pose.position.x; }, POSITION_NOISE);
    read([](BodyPose& pose) -> float& { return pose.position.y; }, POSITION_NOISE);
    const float degreesBefore = _current.degrees;
    read([](BodyPose& pose) -> float& { return pose.degrees; }, ANGLE_NOISE);
    if (!isMoved) return;

    // Joints count whole turns, so the solver's angle takes the short way.
    const float radians = _body->GetAngle() + Radians(DeltaAngle(degreesBefore, _current.degrees));
    _body->SetTransform(ToSolver(_current.position), radians);
    // From 350 to 10 degrees the solver goes on to 370, and the -360 kept here brings EndStep's
    // result back to 10.
    _extraDegrees = _current.degrees - Degrees(radians);
    // The rail is anchored where the body was and would pull it back, so ApplySettings has to make
    // a new one.
    if (_rail) Invalidate();
    _world.Disturb();
}

void BodyLink::ReadPlace() {
    const SceneObject& object = _owner.Object();
    if (const Affine space = SpaceWithin(object, object); !IsSameSpace(space, _space)) _space = space;

    int depth = 0;
    for (auto above = object.Parent(); above; above = above->Parent()) ++depth;
    if (std::exchange(_depth, depth) != depth) _world.Rearrange();
}

void BodyLink::ApplySettings() {
    if (!std::exchange(_isStale, false)) return;
    _body->SetType(ToSolver(_owner._type));
    _body->SetBullet(_owner._isBullet);
    _body->SetFixedRotation(_owner._constraints.freezeRotation);
    // The solver resets the mass when the type or the fixed rotation changes, so this follows
    // both. The constraints come after it because they anchor at the centre of mass.
    ApplyMass();
    ApplyConstraints();
    _world.Disturb();
}

void BodyLink::ApplyMass() {
    // Density 1 makes mass equal to area, with shape.I about the body's origin. A unit square
    // centred at (2, 0) has I = 4.167, and less the squared distance 4 that leaves 0.167 about its
    // centre. For a mass of 3 the solver is given 3 * 4.167 = 12.5.
    b2MassData shape{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        shape.mass += piece.mass;
        shape.center += piece.mass * piece.center;
        shape.I += piece.I;
    }
    const b2Vec2 center = shape.mass > 0 ? 1 / shape.mass * shape.center : b2Vec2_zero;
    const float offCentre = center.LengthSquared();
    float inertia = shape.mass > 0 ? shape.I / shape.mass - offCentre : 1;
    if (_owner._inertia > 0) inertia = Sane(_owner._inertia);
    // The solver takes the off-centre part away again, and something must be left after rounding.
    inertia = std::max(inertia, MIN_INERTIA * (1 + offCentre));

    const float mass = std::max(Sane(_owner._mass), MIN_MASS);
    const b2MassData data{mass, center, mass * (inertia + offCentre)};
    _body->SetMassData(&data);
}

void BodyLink::ApplyConstraints() {
    if (_rail) _world.Solver().DestroyJoint(std::exchange(_rail, nullptr));
    if (_owner._type != BodyType::Dynamic) return;

    const auto& frozen = _owner._constraints;
    if (frozen.freezeX && frozen.freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&_world.Ground(), _body, _body->GetWorldCenter());
        _rail = _world.Solver().CreateJoint(&pin);
    } else if (frozen.freezeX || frozen.freezeY) {
        // A wheel joint slides along its axis and still lets the body turn, so the axis is the
        // free one: (0, 1) when x is frozen.
        b2WheelJointDef slot;
        slot.Initialize(&_world.Ground(), _body, _body->GetWorldCenter(), frozen.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        _rail = _world.Solver().CreateJoint(&slot);
    }
}

void BodyLink::BeginStep() {
    _previous = _current;
    _radiansBefore = _body->GetAngle();
    if (_owner._type == BodyType::Static) return;

    const auto& orders = _owner._orders;
    _body->SetLinearVelocity(ToSolver(_owner._velocity));
    _body->SetAngularVelocity(_owner._constraints.freezeRotation ? 0 : Sane(Radians(_owner._angularVelocity)));
    // Gravity or damping would bend the velocity that ApplyMoves sets, and the body would miss the
    // ordered position.
    _body->SetGravityScale(orders.position ? 0 : Sane(_owner._gravityScale));
    _body->SetLinearDamping(orders.position ? 0 : SaneAmount(_owner._drag));
    _body->SetAngularDamping(orders.angle ? 0 : SaneAmount(_owner._angularDrag));

    if (!orders.position && orders.force != Vec2()) _body->ApplyForceToCenter(ToSolver(orders.force), true);
    const Vec2 toCentre = FromSolver(_body->GetWorldCenter() - _body->GetPosition());
    // Moves the torque from the body's origin to its centre of mass. With the centre at (1, 0) and
    // a force of (0, 10) through it, a torque of 10 about the origin becomes 0.
    const float torque = orders.torque - Cross(toCentre, orders.offCentreForce);
    if (!orders.angle && torque != 0) _body->ApplyTorque(Sane(torque), true);
    if (orders.angularImpulse != 0) _body->ApplyAngularImpulse(Sane(orders.angularImpulse), true);
    ApplyMoves();
}

void BodyLink::ApplyMoves() {
    const auto& orders = _owner._orders;
    if (orders.angle)
        _body->SetAngularVelocity(Sane(Radians(DeltaAngle(_current.degrees, *orders.angle)) / Time::FixedStep()));
    if (!orders.position) return;

    // A velocity is that of the centre of mass, which a turn swings round the origin.
    const b2Rot turnAfter(_body->GetAngle() + _body->GetAngularVelocity() * Time::FixedStep());
    // The angular velocity must be set by now. With a local centre of (1, 0), a target of (5, 0)
    // and a quarter turn, the centre has to reach (5, 1).
    const b2Vec2 centreAfter = ToSolver(*orders.position) + b2Mul(turnAfter, _body->GetLocalCenter());
    _body->SetLinearVelocity(1 / Time::FixedStep() * (centreAfter - _body->GetWorldCenter()));
}

void BodyLink::EndStep() {
    const auto orders = std::exchange(_owner._orders, {});
    if (_owner._type == BodyType::Static) return;

    if (!orders.position) _owner._velocity = FromSolver(_body->GetLinearVelocity());
    if (!orders.angle) _owner._angularVelocity = Degrees(_body->GetAngularVelocity());
    _current.position = FromSolver(_body->GetPosition());
    // An angle the solver left alone keeps its exact degrees. Converting it back and forth could
    // change the last digits, and WriteObject would see a new pose.
    if (_body->GetAngle() != _radiansBefore) _current.degrees = Degrees(_body->GetAngle()) + _extraDegrees;
}

void BodyLink::WriteObject(float fraction) {
    BodyPose pose = _current;
    if (_owner._isInterpolated && fraction < 1)
        pose = {Lerp(_previous.position, _current.position, fraction),
                Lerp(_previous.degrees, _current.degrees, fraction)};

    // A body that rests goes along with the objects above it, unless it is dynamic.
    SceneObject& object = _owner.Object();
    // A static or kinematic body that was carried along is not written back; its changed revision
    // makes the next ReadObject take the new place.
    const bool wasDraggedAlong = _owner._type == BodyType::Dynamic && _revision != object.PoseRevision();
    if (pose == _written && !wasDraggedAlong) return;

    object.SetPose(pose.position, pose.degrees);
    _written = pose;
    _shown = BodyPose::Of(object);
    _revision = object.PoseRevision();
}

}  // namespace vermel
