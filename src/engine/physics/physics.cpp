/*
 * Passes game queries and frame loop calls on to the current PhysicsWorld and keeps no state of
 * its own. Queries first sync the world with its objects, then filter the fixtures that the solver
 * reports. Raycast is reduced to Linecast, so both share its input checks.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

/// Stands in for an endless ray.
constexpr float MAX_RAY_LENGTH = 1000;
constexpr float MIN_RAY_LENGTH = 1e-6f;

bool Passes(const ColliderLink& collider, QueryFilter filter) {
    return collider.IsIn(filter.layers) && (filter.triggers || !collider.IsTrigger());
}

struct NearestHit : b2RayCastCallback {
    NearestHit(Vec2 origin, QueryFilter filter) : origin(origin), filter(filter) {}

    // The solver reports fixtures in no fixed order. Returning the fraction cuts the ray at this
    // hit, so a later report can be no farther and the last one stored is the nearest. -1 skips a
    // fixture and leaves the ray uncut.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float IGNORE = -1;
        const ColliderLink& collider = ColliderLink::Of(*fixture);
        if (!Passes(collider, filter) || collider.Holds(ToSolver(origin))) return IGNORE;
        hit = {collider.Owner(), FromSolver(point), FromSolver(normal), Distance(origin, FromSolver(point))};
        return fraction;
    }

    Vec2 origin;
    QueryFilter filter;
    std::optional<RayHit> hit;
};

}  // namespace

Vec2 Physics::Gravity() {
    return FromSolver(PhysicsWorld::Current().Solver().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    if (!IsFinite(gravity)) return;
    PhysicsWorld::Current().Solver().SetGravity(ToSolver(gravity));
    PhysicsWorld::Current().Disturb();
}

// A length of -5 clamps to 0, which Linecast answers with no hit; an endless one becomes 1000.
std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    return Linecast(origin, origin + Normalized(direction) * std::clamp(length, 0.f, MAX_RAY_LENGTH), filter);
}

std::optional<RayHit> Physics::Linecast(Vec2 from, Vec2 to, QueryFilter filter) {
    // Measured after ToSolver, because two distinct points beyond its limit of 1e9 can clamp to
    // the same one, and the solver cannot cast a ray without length.
    if (!IsFinite(from) || !IsFinite(to) || b2Distance(ToSolver(from), ToSolver(to)) < MIN_RAY_LENGTH) return {};
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    NearestHit nearest(from, filter);
    world.Solver().RayCast(&nearest, ToSolver(from), ToSolver(to));
    return nearest.hit;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    if (!IsFinite(point)) return {};
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    const ColliderLink* oldest = nullptr;
    world.ForEachNear({ToSolver(point), ToSolver(point)}, [&](b2Fixture& fixture) {
        const ColliderLink& collider = ColliderLink::Of(fixture);
        if (!Passes(collider, filter) || !fixture.TestPoint(ToSolver(point))) return;
        // The lowest serial wins, so the answer does not depend on the order of the visits.
        if (!oldest || collider.Serial() < oldest->Serial()) oldest = &collider;
    });
    return oldest ? &oldest->Owner() : nullptr;
}

void Physics::Step() {
    PhysicsWorld::Current().Step();
}

void Physics::Interpolate(float fraction) {
    PhysicsWorld::Current().Interpolate(fraction);
}

// Running components join the new world, but a gravity set earlier is lost.
void Physics::Reset() {
    PhysicsWorld::Renew();
}

}  // namespace vermel
