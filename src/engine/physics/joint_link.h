#pragma once

#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/body_link.h"
#include "engine/physics/joint.h"

namespace vermel {

/// Keeps a running `Joint` built in the solver while both its bodies are there.
///
/// The joint's own body is the solver's first, which makes its clockwise turns the positive ones. A joint between two
/// bodies that neither moves under forces holds nothing, but the solver would still work it out at every sub-step, so
/// it is laid out from the poses as usual and handed over only once one of them does.
class JointLink {
public:
    JointLink(PhysicsWorld& world, Joint& owner);
    JointLink(const JointLink&) = delete;
    ~JointLink();

    Joint& Owner() const { return _owner; }
    /// Null while it holds nothing, also while it waits for one of its bodies to move under forces.
    b2Joint* Built() const { return _joint; }
    /// Of a hinge, in radians.
    float Angle() const;

    /// Builds the joint if it is missing or out of date.
    void Update(bool retune);
    void Release();
    /// The solver dropped the joint together with one of its bodies.
    void Forget() { _joint = nullptr; }
    /// Lets go for good if the last sub-step asked too much of it, and says so.
    bool BreakIfOverloaded(float subStep);

    // For `Joint::Build`.
    float AnchorDistance() const;
    template <class Definition>
    void Create(Definition definition) {
        definition.localAnchorA = _ends[0].anchor;
        definition.localAnchorB = _ends[1].anchor;
        if constexpr (requires { definition.referenceAngle; }) definition.referenceAngle = _restAngle;
        definition.bodyA = _ends[0].body;
        definition.bodyB = _ends[1].body;
        definition.collideConnected = _owner._collideConnected;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _make = [this, definition] { return Make(definition); };
    }

private:
    struct End {
        b2Body* body = nullptr;
        /// 0 for the world.
        int serial = 0;
        Affine space;
        b2Vec2 anchor{0, 0};
    };

    End EndAt(const BodyLink* link, Vec2 anchor) const;
    /// Hands the joint laid out last to the solver once it can hold something.
    void Hand(bool retune);
    b2Joint* Make(const b2JointDef& definition);

    PhysicsWorld& _world;
    Joint& _owner;
    Ref<Rigidbody> _ownBody;
    b2Joint* _joint = nullptr;
    /// Makes the joint laid out last, until it is made.
    std::function<b2Joint*()> _make;
    End _ends[2];
    /// In radians, between the bodies.
    float _restAngle = 0;
    bool _isBroken = false;
};

}  // namespace vermel
