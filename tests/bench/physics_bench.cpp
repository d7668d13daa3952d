#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/scenes.h"
#include "engine/host/engine.h"
#include "engine/physics/physics_world.h"
#include "support/chain.h"
#include "support/source_tree.h"

namespace vermel {
namespace {

// Ten chains fall side by side, land and topple. Nothing is asleep by the end.
constexpr int CHAINS = 10;
constexpr int FRAMES = 60;
constexpr int STEPS = 50;
constexpr float LEAN = 75;

Vec2 StartOf(int chain) {
    return {2.f * float(chain) - 10, 3};
}

template <class Work>
double SecondsFor(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double DropInEngine() {
    Engine engine({.assetFolder = InSourceTree("assets")});
    Scenes::Open("Bench", Data::Parse("objects: [{BoxCollider: {size: [40, 1]}}]", "bench.yaml"), false);
    for (int i = 0; i < CHAINS; ++i) Chain::Make(StartOf(i), LEAN);
    return SecondsFor(FRAMES, [&] { engine.Frame(); });
}

void JoinBare(b2World& world, b2Body* link, b2Body* previous) {
    b2RevoluteJointDef hinge;
    hinge.Initialize(link, previous, link->GetPosition());
    hinge.enableLimit = true;
    hinge.upperAngle = Radians(Chain::BEND_LIMIT);
    hinge.lowerAngle = -hinge.upperAngle;
    world.CreateJoint(&hinge);

    b2DistanceJointDef spring;
    spring.Initialize(link, previous, link->GetPosition(), previous->GetPosition());
    spring.minLength = 0;
    spring.maxLength = b2_maxFloat;
    b2LinearStiffness(spring.stiffness, spring.damping, Chain::SPRING_FREQUENCY, 0, link, previous);
    world.CreateJoint(&spring);
}

void AddBareChain(b2World& world, int index) {
    b2CircleShape disc;
    disc.m_radius = Chain::RADIUS;
    b2FixtureDef fixture;
    fixture.shape = &disc;
    fixture.friction = PhysicsMaterial().friction;
    fixture.filter.groupIndex = int16(-1 - index);
    const b2MassData mass{1, b2Vec2_zero, Chain::INERTIA};

    b2Body* previous = nullptr;
    for (int i = 0; i < Chain::LINKS; ++i) {
        const Vec2 place = StartOf(index) + Direction(LEAN) * Chain::RADIUS * float(i);
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position = {place.x, place.y};
        body.gravityScale = Chain::GRAVITY_SCALE;
        body.angularDamping = 0.05f;
        b2Body* link = world.CreateBody(&body);
        link->CreateFixture(&fixture);
        link->SetMassData(&mass);
        if (previous) JoinBare(world, link, previous);
        previous = link;
    }
}

double DropInBareSolver() {
    b2World world({0, -9.81f});
    const b2BodyDef ground;
    b2PolygonShape floor;
    floor.SetAsBox(20, 0.5f);
    world.CreateBody(&ground)->CreateFixture(&floor, 0)->SetFriction(PhysicsMaterial().friction);
    for (int i = 0; i < CHAINS; ++i) AddBareChain(world, i);
    return SecondsFor(STEPS * PhysicsWorld::SUB_STEPS, [&] {
        world.Step(Time::FixedStep() / PhysicsWorld::SUB_STEPS, PhysicsWorld::VELOCITY_ITERATIONS,
                   PhysicsWorld::POSITION_ITERATIONS);
    });
}

/// A second of play, both ways in turn so that a busy machine slows both alike. `ratio` should stay below 1.5.
void TenChains(benchmark::State& state) {
    double inEngine = 0;
    double bare = 0;
    for (auto _ : state) {
        inEngine += DropInEngine();
        bare += DropInBareSolver();
    }
    state.counters["engineMs"] = {inEngine * 1000, benchmark::Counter::kAvgIterations};
    state.counters["bareMs"] = {bare * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = inEngine / bare;
}
BENCHMARK(TenChains)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vermel
