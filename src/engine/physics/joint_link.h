#pragma once

#include <box2d/box2d.h>

#include "engine/physics/body_link.h"
#include "engine/physics/joint.h"

namespace vermel {

/// Keeps a running `Joint` built in the solver while both its bodies are there.
///
/// The joint's own body is the solver's first, which makes its clockwise turns the positive ones.
class JointLink {
public:
    JointLink(PhysicsWorld& world, Joint& owner);
    JointLink(const JointLink&) = delete;
    ~JointLink();

    Joint& Owner() const { return _owner; }
    /// Null while it holds nothing.
    b2Joint* Built() const { return _joint; }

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
        Add(definition);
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
    void Add(b2JointDef& definition);

    PhysicsWorld& _world;
    Joint& _owner;
    Ref<Rigidbody> _ownBody;
    b2Joint* _joint = nullptr;
    End _ends[2];
    /// In radians, between the bodies.
    float _restAngle = 0;
    bool _isBroken = false;
};

}  // namespace vermel
