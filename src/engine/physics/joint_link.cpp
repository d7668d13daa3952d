/*
 * Keeps a solver joint in step with its owner's settings and with the two bodies. `Update`
 * compares the bodies' present spaces with those last built from, and then keeps, rebuilds or
 * releases the joint. A build first stores a maker, which `Hand` runs once a body is dynamic.
 * Breaking is remembered, so later updates do not build the joint again.
 */
#include "engine/physics/joint_link.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

bool IsMirrored(const Affine& space) {
    return Cross(space.x, space.y) < 0;
}

}  // namespace

JointLink::JointLink(PhysicsWorld& world, Joint& owner) : _world(world), _owner(owner) {
    owner._link = this;
}

JointLink::~JointLink() {
    Release();
    _owner._link = nullptr;
}

void JointLink::Update(bool retune) {
    if (!_ownBody) _ownBody = _owner.Get<Rigidbody>();
    const BodyLink* ownLink = BodyLink::Of(_ownBody);
    const BodyLink* otherLink = BodyLink::Of(_owner._connectedBody);
    // Tells a joint that names no body from one whose body is gone; only the first is tied to the
    // world.
    const bool isTiedToWorld = _owner._connectedBody.Id() == Identity();
    if (_isBroken || !ownLink || ownLink == otherLink || (!otherLink && !isTiedToWorld)) return Release();

    const End own = EndAt(ownLink, _owner._anchor);
    End other = EndAt(otherLink, _owner._connectedAnchor);
    if ((_joint || _make) && IsSameSpace(own.space, _ends[0].space) && IsSameSpace(other.space, _ends[1].space))
        return Hand(retune);

    // Must come before `_ends` changes, since it refilters the body of the old joint.
    Release();
    // Between the same bodies the rest angle stays, or a chain that is rescaled would keep every bend it has then.
    if (own.serial != _ends[0].serial || other.serial != _ends[1].serial ||
        IsMirrored(own.space) != IsMirrored(_ends[0].space))
        _restAngle = other.body->GetAngle() - own.body->GetAngle();
    if (_owner._autoAnchor) other.anchor = other.body->GetLocalPoint(own.body->GetWorldPoint(own.anchor));
    // `Build` reads both ends, through `Create` and `AnchorDistance`.
    _ends[0] = own;
    _ends[1] = other;
    _owner.Build(*this);
    Hand(false);
}

void JointLink::Hand(bool retune) {
    if (_joint) {
        if (retune) _owner.Tune(*this);
        return;
    }
    // The maker stays stored, so a later update can try again.
    if (_ends[0].body->GetType() != b2_dynamicBody && _ends[1].body->GetType() != b2_dynamicBody) return;
    _joint = std::exchange(_make, {})();
    _world.Disturb();
    _owner.Tune(*this);
}

b2Joint* JointLink::Make(const b2JointDef& definition) {
    return _world.Solver().CreateJoint(&definition);
}

// A hinge still waiting for the solver gets the same angle from the bodies: 1.2 - 0.2 with a rest
// angle of 0.5 gives 0.5.
float JointLink::Angle() const {
    if (_joint && _joint->GetType() == e_revoluteJoint) return static_cast<b2RevoluteJoint*>(_joint)->GetJointAngle();
    return _ends[1].body ? _ends[1].body->GetAngle() - _ends[0].body->GetAngle() - _restAngle : 0;
}

JointLink::End JointLink::EndAt(const BodyLink* link, Vec2 anchor) const {
    if (!link) return {&_world.Ground(), 0, {}, ToSolver(anchor)};
    return {&link->Body(), link->Serial(), link->Space(), ToSolver(link->Space().Point(anchor))};
}

// Dropping the maker also cancels a joint that is still waiting.
void JointLink::Release() {
    _make = {};
    if (!_joint) return;
    _world.Solver().DestroyJoint(std::exchange(_joint, nullptr));
    // Bodies that overlap are paired again only when one of them is refiltered.
    for (b2Fixture* fixture = _ends[0].body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

bool JointLink::BreakIfOverloaded(float subStep) {
    if (!_joint || (std::isinf(_owner._breakForce) && std::isinf(_owner._breakTorque))) return false;
    // A joint that was never solved has no reaction to read.
    if (!_ends[0].body->IsAwake() && !_ends[1].body->IsAwake()) return false;
    // The solver divides its impulse by the sub-step: an impulse of 2 over 0.01 seconds is a force
    // of 200. A load equal to the limit still holds.
    _isBroken = _joint->GetReactionForce(1 / subStep).Length() > _owner._breakForce ||
                std::abs(_joint->GetReactionTorque(1 / subStep)) > _owner._breakTorque;
    if (_isBroken) Release();
    return _isBroken;
}

float JointLink::AnchorDistance() const {
    return b2Distance(_ends[0].body->GetWorldPoint(_ends[0].anchor), _ends[1].body->GetWorldPoint(_ends[1].anchor));
}

}  // namespace vermel
