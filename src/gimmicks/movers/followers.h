#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

/// Keeps a dynamic body at an offset from a target by moves, so that it pushes things and is blocked by them.
class BodyFollower : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("target", _target); }
    void OnPhysicsStep() override;

    Ref<SceneObject> _target;

protected:
    void TakeOffset();

    Ref<Rigidbody> _rigidbody;

private:
    Vec2 _offset;
};

/// Follows from its creation, and can stick fast where it hits something.
class FollowTarget : public BodyFollower {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override { TakeOffset(); }
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    /// The offset stays.
    void SetTarget(Ref<SceneObject> target) { _target = target; }

    bool IsFollowing = true;

private:
    bool _stopOnCollision = false;
    std::vector<int> _layers;
};

/// Follows from its start, so a script may add it and then give it its target.
class NGRigidFollow : public BodyFollower {
public:
    void OnStarted() override { TakeOffset(); }

    /// The offset stays.
    void SetTargetFollow(Ref<SceneObject> target) { _target = target; }
};

}  // namespace vermel
