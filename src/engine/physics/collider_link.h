#pragma once

#include <box2d/box2d.h>

#include "engine/core/project.h"
#include "engine/physics/body_link.h"
#include "engine/physics/collider.h"

namespace vermel {

/// Keeps a running `Collider` and its fixtures in the solver in agreement.
class ColliderLink {
public:
    /// How a `SurfaceEffector` drives this collider during one step.
    struct Belt {
        LayerMask layers = 0;
        float speed = 0;
        float friction = 0;
    };

    ColliderLink(PhysicsWorld& world, Collider& owner);
    ColliderLink(const ColliderLink&) = delete;
    ~ColliderLink();

    static ColliderLink& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderLink*>(fixture.GetUserData().pointer);
    }
    /// Of the running colliders on an object.
    static std::vector<ColliderLink*> AllOn(const SceneObject& object);

    Collider& Owner() const { return _owner; }
    int Serial() const { return _serial; }
    /// Null for a collider that stands alone.
    BodyLink* Body() const { return _body; }
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
    bool IsTrigger() const { return _owner._isTrigger; }
    bool IsIn(LayerMask layers) const { return (layers >> _filter.layer & 1) != 0; }
    /// As far as layers and siblings go.
    bool Feels(const ColliderLink& other) const;
    bool Holds(b2Vec2 point) const;

    void Invalidate() { _isStale = true; }
    /// Follows the object's pose, scale, layer and place in the tree.
    void ReadObject(bool bodiesChanged);
    /// Takes the shape out of the solver until the next `ReadObject`.
    void Release();

    Belt belt;

private:
    struct Filter {
        int layer = 0;
        LayerMask touches = 0;
        /// The parent, if siblings are ignored.
        Identity family;

        bool operator==(const Filter&) const = default;
    };

    void ReadFilter();
    void Build();
    void MoveStand();

    PhysicsWorld& _world;
    Collider& _owner;
    const int _serial;
    BodyLink* _body = nullptr;
    /// The static body that carries a collider without one of its own.
    b2Body* _stand = nullptr;
    std::vector<b2Fixture*> _fixtures;
    Affine _space;
    Filter _filter;
    std::uint32_t _revision = 0;
    bool _isStale = true;
};

}  // namespace vermel
