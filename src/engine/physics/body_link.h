#pragma once

#include <box2d/box2d.h>

#include "engine/physics/rigidbody.h"

namespace vermel {

class ColliderLink;
class PhysicsWorld;

/// Where an object stands in the world.
struct BodyPose {
    Vec2 position;
    float degrees = 0;

    static BodyPose Of(const Transform& transform) { return {transform.Position(), transform.Angle()}; }
    bool operator==(const BodyPose&) const = default;
};

/// An object's own space as the solver sees it from a body at `frame`, which can stand and turn but has no scale.
Affine SpaceWithin(const Transform& object, const Transform& frame);

/// Keeps a running `Rigidbody`, its object's pose and a body of the solver in agreement.
class BodyLink {
public:
    BodyLink(PhysicsWorld& world, Rigidbody& owner);
    BodyLink(const BodyLink&) = delete;
    ~BodyLink();

    /// Null for none, and for one that is not running.
    static BodyLink* Of(const Ref<Rigidbody>& body) { return body ? body->_link : nullptr; }

    Rigidbody& Owner() const { return _owner; }
    b2Body& Body() const { return *_body; }
    /// Counts up as things join the world.
    int Serial() const { return _serial; }
    /// How many objects are above its own.
    int Depth() const { return _depth; }
    /// The object's scale, as a mapping into the body's space.
    const Affine& Space() const { return _space; }
    const std::vector<ColliderLink*>& Colliders() const { return _colliders; }
    BodyPose CurrentPose();

    void Attach(ColliderLink& collider);
    void Detach(ColliderLink& collider);
    /// A setting or the shape is new.
    void Invalidate() { _isStale = true; }

    /// Teleports the body if its object's pose was written.
    void ReadObject();
    void ApplySettings();
    void BeginStep();
    void EndStep();
    /// Shows the body `fraction` of the way through the last step. The bodies above it must have been shown.
    void WriteObject(float fraction);

private:
    void ReadPlace();
    void ApplyMass();
    void ApplyConstraints();
    void ApplyMoves();

    PhysicsWorld& _world;
    Rigidbody& _owner;
    const int _serial;
    b2Body* _body;
    /// Holds the frozen axes.
    b2Joint* _rail = nullptr;
    std::vector<ColliderLink*> _colliders;
    bool _isStale = true;

    BodyPose _previous;
    BodyPose _current;
    float _radiansBefore = 0;
    /// The whole turns by which the object's angle differs from the solver's.
    float _extraDegrees = 0;
    /// What the object was last given, and what it made of that.
    BodyPose _written;
    BodyPose _shown;
    std::uint32_t _revision;
    int _depth = 0;
    Affine _space;
};

}  // namespace vermel
