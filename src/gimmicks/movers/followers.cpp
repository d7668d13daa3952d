/*
 * Moves a body on each physics step to its target's position plus an offset measured once.
 * TakeOffset has to run before the first step that has a target, as it also fetches the body.
 */
#include "gimmicks/movers/followers.h"

#include "engine/physics/collider.h"

namespace vermel {

void BodyFollower::TakeOffset() {
    _rigidbody = Get<Rigidbody>();
    _rigidbody->SetType(BodyType::Dynamic);
    if (_target) _offset = Object().Position() - _target->Position();
}

void BodyFollower::OnPhysicsStep() {
    if (_target) _rigidbody->MovePosition(_target->Position() + _offset);
}

void FollowTarget::Describe(Settings& settings) {
    BodyFollower::Describe(settings);
    settings.Add("stopOnCollision", _stopOnCollision);
    settings.Add("layers", _layers);
}

void FollowTarget::OnPhysicsStep() {
    if (IsFollowing) BodyFollower::OnPhysicsStep();
}

void FollowTarget::OnContactEnter(const Contact& contact) {
    // An empty layer list matches nothing, so no contact stops the body then.
    if (!_stopOnCollision || !IsFollowing || std::ranges::count(_layers, contact.other.Object().Layer()) == 0) return;
    IsFollowing = false;
    _rigidbody->SetType(BodyType::Static);
}

REGISTER_COMPONENT(FollowTarget);
REGISTER_COMPONENT(NGRigidFollow);

}  // namespace vermel
