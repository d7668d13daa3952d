#include "engine/physics/physics_world.h"

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"

namespace vermel {
namespace {

constexpr float GRAVITY = -9.81f;
constexpr float LONGEST_BULLET_MOVE = 0.05f;  // In a sub-step.
constexpr int MOST_SUB_STEPS = 48;

/// The solver stops a bullet's victims one by one, without their joints, so a long move would tear a chain apart.
int SubStepsFor(const b2World& solver) {
    float fastest = 0;
    for (const b2Body* body = solver.GetBodyList(); body; body = body->GetNext())
        if (body->IsBullet()) fastest = std::max(fastest, body->GetLinearVelocity().Length());
    const float needed = std::min(std::ceil(fastest * Time::FixedStep() / LONGEST_BULLET_MOVE), float(MOST_SUB_STEPS));
    return std::max(PhysicsWorld::SUB_STEPS, int(needed));
}

/// Half of the thinnest part of a shape. A shape that moves less than that in a sub-step still overlaps whatever it
/// would pass, so the step finds the contact without a sweep.
float HalfThickness(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() != b2Shape::e_polygon) return shape.m_radius;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    float inner = b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i)
        inner = std::min(inner, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
    return inner + polygon.m_radius;
}

/// What the shapes of a body leave spare in a sub-step: the least, over its shapes, of half the half thickness less
/// the move of the farthest point.
float SpareOf(const b2Body& body, float subStep) {
    const b2Vec2 center = body.GetWorldCenter();
    const float speed = body.GetLinearVelocity().Length();
    const float turn = std::abs(body.GetAngularVelocity());
    float spare = b2_maxFloat;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        const b2AABB& box = fixture->GetAABB(0);
        const b2Vec2 reach = b2Max(b2Abs(box.upperBound - center), b2Abs(box.lowerBound - center));
        spare = std::min(spare, HalfThickness(*fixture) / 2 - (speed + turn * reach.Length()) * subStep);
    }
    return spare;
}

/// The least spare of the still shapes, which keep it through every sub-step of a step.
float StillSpare(const b2World& solver) {
    float spare = b2_maxFloat;
    for (const b2Body* body = solver.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_staticBody && body->IsEnabled()) spare = std::min(spare, SpareOf(*body, 0));
    return spare;
}

/// Whether some body may pass through another in one sub-step without ever overlapping it, which only a sweep finds.
/// Two shapes that close in by less than half their half thicknesses together overlap at the end of the sub-step in
/// which they meet, before either is halfway through: a pair needs a sweep only when their spares add up to less than
/// nothing. Sweeping every near pair in each sub-step costs more than all the joints of a strand, and moves are short
/// after the split into sub-steps, so most sub-steps go without.
bool MayStepOver(const b2World& solver, float subStep, float stillSpare) {
    // The solver sweeps every pair of bodies that can touch but two falling ones that are not bullets: falling
    // against still, kinematic and bullet bodies, and bullets against still, kinematic and other bullet bodies too.
    // The least spare of each kind, and of a second bullet body, give the least sum of any pair.
    float falling = b2_maxFloat;
    float kinematic = b2_maxFloat;
    float bullet = b2_maxFloat;
    float nextBullet = b2_maxFloat;
    for (const b2Body* body = solver.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        // A sleeping body has no velocity: it keeps its whole spare, and may still be struck.
        const float spare = SpareOf(*body, subStep);
        if (body->GetType() == b2_kinematicBody) {
            kinematic = std::min(kinematic, spare);
        } else if (!body->IsBullet()) {
            falling = std::min(falling, spare);
        } else {
            nextBullet = std::min(nextBullet, std::max(bullet, spare));
            bullet = std::min(bullet, spare);
        }
    }
    return falling + std::min({stillSpare, kinematic, bullet}) < 0 ||
           bullet + std::min({stillSpare, kinematic, nextBullet}) < 0;
}

PerRun<std::unique_ptr<PhysicsWorld>> current;

template <class Link>
void RemoveLink(std::vector<std::unique_ptr<Link>>& links, const Component& owner) {
    const auto link = std::ranges::find_if(links, [&](const auto& each) { return &each->Owner() == &owner; });
    if (link != links.end()) links.erase(link);
}

void ReportBreak(const Ref<Joint>& joint) {
    if (!joint) return;
    for (const auto& listener : joint->Object().GetAll<Component>())
        if (listener && joint) Guarded(*listener, [&] { listener->OnJointBreak(*joint); });
    DestroyNow(joint);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    if (!*current) *current = std::make_unique<PhysicsWorld>();
    return **current;
}

void PhysicsWorld::Renew() {
    const PhysicsWorld& old = Current();
    std::vector<Component*> kept(old._effectors.begin(), old._effectors.end());
    for (const auto& link : old._bodies) kept.push_back(&link->Owner());
    for (const auto& link : old._colliders) kept.push_back(&link->Owner());
    for (const auto& link : old._joints) kept.push_back(&link->Owner());
    current->reset();
    for (Component* component : kept) component->OnEnabled();
}

PhysicsWorld::PhysicsWorld() : _solver({0, GRAVITY}) {
    const b2BodyDef ground;
    _ground = _solver.CreateBody(&ground);
    _solver.SetAutoClearForces(false);
    _solver.SetContactListener(this);
    _solver.SetContactFilter(this);
    _solver.SetDestructionListener(this);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(std::make_unique<BodyLink>(*this, body));
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(std::make_unique<ColliderLink>(*this, collider));
}

void PhysicsWorld::Add(Joint& joint) {
    _joints.push_back(std::make_unique<JointLink>(*this, joint));
}

void PhysicsWorld::Add(Effector& effector) {
    _effectors.push_back(&effector);
}

void PhysicsWorld::Remove(const Rigidbody& body) {
    RemoveLink(_bodies, body);
}

void PhysicsWorld::Remove(const Collider& collider) {
    RemoveLink(_colliders, collider);
}

void PhysicsWorld::Remove(const Joint& joint) {
    RemoveLink(_joints, joint);
}

void PhysicsWorld::Remove(const Effector& effector) {
    std::erase(_effectors, &effector);
    Disturb();
}

void PhysicsWorld::Sync() {
    ReadBodies();
    for (const auto& collider : _colliders) collider->ReadObject(_isRearranged);
    for (const auto& body : _bodies) body->ApplySettings();
    if (!std::exchange(_isRearranged, false)) return;

    _bodiesByDepth.clear();
    for (const auto& body : _bodies) _bodiesByDepth.push_back(body.get());
    std::ranges::stable_sort(_bodiesByDepth, {}, &BodyLink::Depth);
}

void PhysicsWorld::Step() {
    PrepareStep();

    std::vector<Ref<Joint>> broken;
    const int subSteps = SubStepsFor(_solver);
    const float subStep = Time::FixedStep() / float(subSteps);
    const float stillSpare = StillSpare(_solver);
    for (int i = 0; i < subSteps; ++i) {
        _solver.SetContinuousPhysics(MayStepOver(_solver, subStep, stillSpare));
        _solver.Step(subStep, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        SampleTriggers();
        for (const auto& joint : _joints)
            if (joint->BreakIfOverloaded(subStep)) broken.emplace_back(joint->Owner());
    }
    _solver.ClearForces();
    for (b2Contact* contact = _solver.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching()) _touches.NoteContact(*contact);

    for (const auto& body : _bodies) body->EndStep();
    WriteBodies(1);
    for (const auto& joint : broken) ReportBreak(joint);
    _touches.Report();
}

void PhysicsWorld::PrepareStep() {
    Sync();
    for (const auto& joint : _joints) joint->Update(_isDisturbed);
    for (const auto& collider : _colliders) collider->belt = {};
    for (Effector* effector : _effectors) effector->Act();

    // A disturbance wakes every body that physics moves. A kinematic one is woken by its own speed, set just below,
    // or by whatever awake body touches it or is joined to it; left awake while still, it would be solved alone for
    // as long as it takes to fall asleep again.
    const bool shouldWake = std::exchange(_isDisturbed, false);
    for (const auto& body : _bodies) {
        if (shouldWake) body->Body().SetAwake(body->Body().GetType() != b2_kinematicBody);
        body->BeginStep();
    }
}

void PhysicsWorld::Interpolate(float fraction) {
    ReadBodies();
    if (_isRearranged) Sync();
    WriteBodies(fraction);
}

void PhysicsWorld::ReadBodies() {
    for (const auto& body : _bodies) body->ReadObject();
}

void PhysicsWorld::WriteBodies(float fraction) {
    for (BodyLink* body : _bodiesByDepth) body->WriteObject(fraction);
}

// The solver pairs nothing with a static or kinematic body but a dynamic one, so triggers are looked into here.
void PhysicsWorld::SampleTriggers() {
    for (const auto& trigger : _colliders) {
        if (!trigger->IsTrigger()) continue;
        ForEachInside(
            *trigger, [&](const ColliderLink& other) { return !_touches.HasOverlap(*trigger, other); },
            [&](const ColliderLink& other) { _touches.NoteOverlap(*trigger, other); });
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && ColliderLink::Of(*a).Feels(ColliderLink::Of(*b));
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    _touches.NoteContact(*contact);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ColliderLink& a = ColliderLink::Of(*contact->GetFixtureA());
    const ColliderLink& b = ColliderLink::Of(*contact->GetFixtureB());
    const auto* belt = b.IsIn(a.belt.layers) ? &a.belt : a.IsIn(b.belt.layers) ? &b.belt : nullptr;
    contact->SetTangentSpeed(belt ? belt->speed : 0);
    belt ? contact->SetFriction(belt->friction) : contact->ResetFriction();
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // The physics library keeps its user data as an integer.
    if (auto* link = reinterpret_cast<JointLink*>(joint->GetUserData().pointer))  // NOLINT(performance-no-int-to-ptr)
        link->Forget();
}

}  // namespace vermel
