/*
 * Pushes, slows, carries and floats bodies on behalf of the effector components, which join the
 * world while enabled and do their work in Act. Area and buoyancy effectors take the dynamic
 * bodies that BodiesInside finds in the object's trigger colliders and change the forces and
 * velocities of each Rigidbody. A surface effector looks for no bodies and leaves a belt on its
 * own collider links instead.
 */
#include "engine/physics/effector.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

void Slow(Rigidbody& body, float drag, float angularDrag) {
    body.SetVelocity(body.Velocity() / (1 + SaneAmount(drag) * Time::FixedStep()));
    body.SetAngularVelocity(body.AngularVelocity() / (1 + SaneAmount(angularDrag) * Time::FixedStep()));
}

std::vector<Vec2> WorldOutline(const b2Fixture& fixture) {
    constexpr int DISC_CORNERS = 12;
    const b2Body& body = *fixture.GetBody();
    std::vector<Vec2> outline;
    if (fixture.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        for (int i = 0; i < polygon.m_count; ++i)
            outline.push_back(FromSolver(body.GetWorldPoint(polygon.m_vertices[i])));
    } else if (fixture.GetType() == b2Shape::e_circle) {
        const auto& disc = static_cast<const b2CircleShape&>(*fixture.GetShape());
        // Twelve corners enclose 3 * r * r against 3.14 * r * r for the disc. The share hardly
        // suffers, as the wet and the whole area are taken from the same outline.
        for (int i = 0; i < DISC_CORNERS; ++i)
            outline.push_back(FromSolver(body.GetWorldPoint(disc.m_p)) +
                              disc.m_radius * Direction(360.f * i / DISC_CORNERS));
    }
    return outline;
}

/// The part of a body's solid shape that is under water.
struct Immersion {
    float share = 0;
    Vec2 centroid;
};

// Adds up the wet parts of the solid fixtures. Two unit squares, one wholly under and one dry,
// give a share of 0.5 and the centroid of the sunken one.
Immersion ImmersionOf(const b2Body& body, float level) {
    float wholeArea = 0;
    float wetArea = 0;
    Vec2 moment;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        const auto outline = WorldOutline(*fixture);
        const Patch wet = PatchOf(PartBelow(outline, level));
        wholeArea += PatchOf(outline).area;
        wetArea += wet.area;
        moment += wet.area * wet.centroid;
    }
    return wetArea > 0 ? Immersion{wetArea / wholeArea, moment / wetArea} : Immersion{};
}

}  // namespace

template <>
struct SettingType<Effector::LayerNames> {
    static void Read(Effector::LayerNames& layers, const Data& data, SceneObject*) {
        // The list replaces what the mask held before. Layers 0 and 3 give 9, and an empty list
        // gives 0, which matches no layer.
        layers.mask = 0;
        for (const Data& item : data.AsList()) {
            std::string name;
            ReadPlain(name, item);
            const auto layer = Project::Current().Layer(name);
            if (!layer) item.Fail("there is no layer \"" + name + "\"");
            layers.mask |= LayerMask(1) << *layer;
        }
    }
};

void Effector::Describe(Settings& settings) {
    settings.Add("layers", _layers);
}

void Effector::OnEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Effector::OnDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

std::vector<BodyLink*> Effector::BodiesInside() const {
    std::vector<BodyLink*> bodies;
    // The list is searched as it grows, so that a body with several colliders inside, or one lying
    // in two zones, is not pushed twice.
    const auto isWanted = [&](const ColliderLink& other) {
        return other.IsIn(Layers()) && other.Body() && other.Body()->Owner().Type() == BodyType::Dynamic &&
               std::ranges::find(bodies, other.Body()) == bodies.end();
    };
    for (const ColliderLink* zone : ColliderLink::AllOn(Object()))
        if (zone->IsTrigger())
            PhysicsWorld::Current().ForEachInside(*zone, isWanted,
                                                  [&](const ColliderLink& other) { bodies.push_back(other.Body()); });
    return bodies;
}

void AreaEffector::Describe(Settings& settings) {
    Effector::Describe(settings);
    settings.Add("forceAngle", _forceAngle);
    settings.Add("useGlobalAngle", _useGlobalAngle);
    settings.Add("forceMagnitude", _forceMagnitude);
    settings.Add("drag", _drag);
    settings.Add("angularDrag", _angularDrag);
}

float AreaEffector::ForceMagnitude() const {
    return _forceMagnitude;
}

void AreaEffector::SetForceMagnitude(float force) {
    _forceMagnitude = force;
}

void AreaEffector::SetForceAngle(float degrees) {
    _forceAngle = degrees;
}

void AreaEffector::Act() {
    const Vec2 heading = Direction(_forceAngle);
    // Normalized, or the object's scale would change the strength: at a scale of 3, a force of 10
    // would become 30.
    const Vec2 force =
        _forceMagnitude * (_useGlobalAngle ? heading : Normalized(Object().LocalToWorld().Vector(heading)));
    for (const BodyLink* body : BodiesInside()) {
        body->Owner().AddForce(force);
        Slow(body->Owner(), _drag, _angularDrag);
    }
}

void SurfaceEffector::Describe(Settings& settings) {
    Effector::Describe(settings);
    settings.Add("speed", _speed);
    settings.Add("forceScale", _forceScale);
}

float SurfaceEffector::Speed() const {
    return _speed;
}

void SurfaceEffector::SetSpeed(float speed) {
    _speed = speed;
}

void SurfaceEffector::Act() {
    constexpr float FRICTION_PER_FORCE_SCALE = 10;
    // Reaches the object's solid colliders as well as its triggers.
    for (ColliderLink* surface : ColliderLink::AllOn(Object()))
        surface->belt = {Layers(), Sane(_speed), SaneAmount(_forceScale * FRICTION_PER_FORCE_SCALE)};
    if (_speed != 0) PhysicsWorld::Current().Disturb();
}

void BuoyancyEffector::Describe(Settings& settings) {
    Effector::Describe(settings);
    settings.Add("surfaceLevel", _surfaceLevel);
    settings.Add("density", _density);
    settings.Add("drag", _drag);
    settings.Add("angularDrag", _angularDrag);
    settings.Add("flowAngle", _flowAngle);
    settings.Add("flowMagnitude", _flowMagnitude);
}

float BuoyancyEffector::SurfaceLevel() const {
    return _surfaceLevel;
}

void BuoyancyEffector::SetSurfaceLevel(float level) {
    _surfaceLevel = level;
}

float BuoyancyEffector::Density() const {
    return _density;
}

void BuoyancyEffector::SetDensity(float density) {
    _density = density;
}

void BuoyancyEffector::Act() {
    // Just the height is used, so the water stays level when the object is tilted. For an upright
    // object at y 2 with scale 2, a level of 0.5 lies at 3.
    const float level = Object().ToWorld({0, _surfaceLevel}).y;
    for (const BodyLink* link : BodiesInside()) {
        Rigidbody& body = link->Owner();
        const auto [share, centroid] = ImmersionOf(link->Body(), level);
        const Vec2 weight = Physics::Gravity() * body.GravityScale() * body.Mass();
        // Fully under, the lift is _density times the weight, so a density of 2 balances the
        // weight at a share of 0.5. Acting at the wet centroid, it can also turn the body. A dry
        // body has a share of 0 and gets neither force nor drag.
        body.AddForceAt(share * (_flowMagnitude * Direction(_flowAngle) - _density * weight), centroid);
        Slow(body, share * _drag, share * _angularDrag);
        // The lift may fail at any step, so nothing sleeps in water.
        link->Body().SetAwake(true);
    }
}

REGISTER_COMPONENT(AreaEffector);
REGISTER_COMPONENT(SurfaceEffector);
REGISTER_COMPONENT(BuoyancyEffector);

}  // namespace vermel
