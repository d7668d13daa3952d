#pragma once

#include <memory>

#include <box2d/box2d.h>

#include "engine/physics/body_link.h"
#include "engine/physics/collider_link.h"
#include "engine/physics/effector.h"
#include "engine/physics/joint_link.h"
#include "engine/physics/touch_log.h"

namespace vermel {

/// The solver and everything that is running in it. Components only note their changes; `Sync` and `Step` hand those
/// over, so game code never runs while the solver is busy.
class PhysicsWorld : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    /// With fewer, the joints of a chain open visibly on a hard landing and fast things skip thin triggers.
    static constexpr int SUB_STEPS = 8;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    static PhysicsWorld& Current();
    /// Starts a new world with whatever is still running.
    static void Renew();

    PhysicsWorld();

    b2World& Solver() { return _solver; }
    /// A static body at the origin, without a shape.
    b2Body& Ground() { return *_ground; }
    int NextSerial() { return ++_lastSerial; }

    void Add(Rigidbody& body);
    void Add(Collider& collider);
    void Add(Joint& joint);
    void Add(Effector& effector);
    void Remove(const Rigidbody& body);
    void Remove(const Collider& collider);
    void Remove(const Joint& joint);
    void Remove(const Effector& effector);

    /// Something changed that the solver would let a body sleep through. All wake for the next step.
    void Disturb() { _isDisturbed = true; }
    /// A body came, went or changed its depth in the tree.
    void Rearrange() { _isRearranged = _isDisturbed = true; }

    /// Brings bodies and shapes up to date with their objects.
    void Sync();
    void Step();
    void Interpolate(float fraction);

    /// Visits the fixtures that may lie in a box.
    template <class Visit>
    void ForEachNear(const b2AABB& box, Visit visit) {
        struct Query : b2QueryCallback {
            explicit Query(Visit& visit) : visit(visit) {}
            bool ReportFixture(b2Fixture* fixture) override {
                visit(*fixture);
                return true;
            }
            Visit& visit;
        } query(visit);
        _solver.QueryAABB(&query, box);
    }

    /// Visits the colliders in a trigger, once for each pair of pieces. `isWanted` saves the exact test.
    template <class IsWanted, class Visit>
    void ForEachInside(const ColliderLink& trigger, IsWanted isWanted, Visit visit) {
        for (b2Fixture* zone : trigger.Fixtures()) {
            const b2Body* own = zone->GetBody();
            ForEachNear(zone->GetAABB(0), [&](b2Fixture& fixture) {
                const b2Body* body = fixture.GetBody();
                if (body == own || (body->GetType() == b2_staticBody && own->GetType() == b2_staticBody)) return;
                ColliderLink& other = ColliderLink::Of(fixture);
                if (trigger.Feels(other) && isWanted(other) &&
                    b2TestOverlap(zone->GetShape(), 0, fixture.GetShape(), 0, own->GetTransform(),
                                  body->GetTransform()))
                    visit(other);
            });
        }
    }

private:
    void ReadBodies();
    void WriteBodies(float fraction);
    void PrepareStep();
    void SampleTriggers();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    b2World _solver;
    b2Body* _ground;
    int _lastSerial = 0;
    bool _isDisturbed = false;
    bool _isRearranged = false;
    TouchLog _touches;
    /// Parents before their children.
    std::vector<BodyLink*> _bodiesByDepth;

    // Oldest first.
    std::vector<std::unique_ptr<BodyLink>> _bodies;
    std::vector<std::unique_ptr<ColliderLink>> _colliders;
    std::vector<std::unique_ptr<JointLink>> _joints;
    std::vector<Effector*> _effectors;
};

}  // namespace vermel
