/*
 * Measures physics steps under load. `TenChains` drops the same ten chains once through the engine
 * and once through plain Box2D, built by hand from the constants of `DiscChain` and
 * `PhysicsWorld`, so the ratio shows what the engine adds to the solver. The two must therefore
 * keep the same start, floor, friction and length of play. The stroke benchmarks time single steps
 * of a long edge shape that is kept moving, first as a bare collider and then as the game's own
 * stroke.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "drawmode/pencil/line_object.h"
#include "engine/core/scenes.h"
#include "engine/host/engine.h"
#include "engine/physics/physics_world.h"
#include "support/disc_chain.h"
#include "support/source_tree.h"

namespace vermel {
namespace {

// Ten chains fall side by side, land and topple. Nothing is asleep by the end.
constexpr int CHAINS = 10;
// Both counts stand for the same second of play: frames for the engine, fixed steps for the bare
// solver.
constexpr int FRAMES = 60;
constexpr int STEPS = 50;
constexpr float LEAN = 75;

// Chains stand 2 apart, from x = -10 for chain 0 to x = 8 for chain 9, all over the floor that
// reaches from -20 to 20.
Vec2 StartOf(int chain) {
    return {2.f * float(chain) - 10, 3};
}

// Times the repeats of `work` alone; whatever the caller set up before is not counted.
template <class Work>
double SecondsFor(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double DropInEngine() {
    Engine engine({.assetFolder = InSourceTree("assets")});
    Scenes::Open("Bench", Data::Parse("objects: [{BoxCollider: {size: [40, 1]}}]", "bench.yaml"), false);
    for (int i = 0; i < CHAINS; ++i) DiscChain::Make(StartOf(i), LEAN);
    return SecondsFor(FRAMES, [&] { engine.Frame(); });
}

// Joins two links with a limited hinge at the centre of the newer one and a spring between both
// centres. The masses must be set by then, as the spring's stiffness is worked out from them.
void JoinBare(b2World& world, b2Body* link, b2Body* previous) {
    b2RevoluteJointDef hinge;
    hinge.Initialize(link, previous, link->GetPosition());
    hinge.enableLimit = true;
    hinge.upperAngle = Radians(DiscChain::BEND_LIMIT);
    hinge.lowerAngle = -hinge.upperAngle;
    world.CreateJoint(&hinge);

    b2DistanceJointDef spring;
    spring.Initialize(link, previous, link->GetPosition(), previous->GetPosition());
    // `Initialize` sets both limits to the present distance, which would make a rigid rod. Opening
    // them leaves the spring alone to hold the length.
    spring.minLength = 0;
    spring.maxLength = b2_maxFloat;
    b2LinearStiffness(spring.stiffness, spring.damping, DiscChain::SPRING_FREQUENCY, 0, link, previous);
    world.CreateJoint(&spring);
}

void AddBareChain(b2World& world, int index) {
    b2CircleShape disc;
    disc.m_radius = DiscChain::RADIUS;
    b2FixtureDef fixture;
    fixture.shape = &disc;
    fixture.friction = PhysicsMaterial().friction;
    // Fixtures that share a negative group never collide, so a chain passes through itself while
    // different chains still hit each other. Starting at -1 keeps chain 0 out of group 0, which
    // means no group.
    fixture.filter.groupIndex = int16(-1 - index);
    const b2MassData mass{1, b2Vec2_zero, DiscChain::INERTIA};

    b2Body* previous = nullptr;
    for (int i = 0; i < DiscChain::LINKS; ++i) {
        // Links are one radius apart, so neighbouring discs overlap from the start.
        const Vec2 place = StartOf(index) + Direction(LEAN) * DiscChain::RADIUS * float(i);
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position = {place.x, place.y};
        body.gravityScale = DiscChain::GRAVITY_SCALE;
        body.angularDamping = 0.05f;
        b2Body* link = world.CreateBody(&body);
        link->CreateFixture(&fixture);
        // The fixture has no density, so mass and inertia come from here, and they have to be in
        // place before `JoinBare`.
        link->SetMassData(&mass);
        if (previous) JoinBare(world, link, previous);
        previous = link;
    }
}

double DropInBareSolver() {
    b2World world({0, -9.81f});
    const b2BodyDef ground;
    b2PolygonShape floor;
    // Box2D takes half extents: 20 by 0.5 is the same floor as the engine's collider of 40 by 1.
    floor.SetAsBox(20, 0.5f);
    world.CreateBody(&ground)->CreateFixture(&floor, 0)->SetFriction(PhysicsMaterial().friction);
    for (int i = 0; i < CHAINS; ++i) AddBareChain(world, i);
    // More steps, each shorter by the same factor, so the simulated time stays at `STEPS` fixed
    // steps.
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
    // The sums are divided by the iterations. The ratio needs no such flag, since the count
    // cancels out.
    state.counters["engineMs"] = {inEngine * 1000, benchmark::Counter::kAvgIterations};
    state.counters["bareMs"] = {bare * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = inEngine / bare;
}
BENCHMARK(TenChains)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One step of a wavy stroke of 300 points that is kept sliding along a line.
void SlidingStroke(benchmark::State& state) {
    Engine engine({.assetFolder = InSourceTree("assets")});
    SceneObject::Create("Line")->Add<EdgeCollider>()->SetPoints({{-500, -1}, {500, -1}});
    std::vector<Vec2> wave;
    wave.reserve(300);
    for (int i = 0; i < 300; ++i) wave.emplace_back(float(i) / 50, std::sin(float(i) / 10) / 2);
    const auto stroke = SceneObject::Create("Stroke")->Add<EdgeCollider>();
    stroke->SetPoints(wave);
    stroke->SetRadius(0.05f);
    const auto body = stroke->Object().Add<Rigidbody>();
    for (auto _ : state) {
        // The sideways speed is set anew so that friction can't stop the stroke, while the fall is
        // left to the solver. 500 steps are ten seconds, so it slides about 20 units and stays on
        // the line.
        body->SetVelocity({2, body->Velocity().y});
        PhysicsWorld::Current().Step();
    }
}
BENCHMARK(SlidingStroke)->Unit(benchmark::kMicrosecond)->Iterations(500);

/// The same stroke drawn with the game's own pencil stroke, released (`releaseMs`, with the step that builds its
/// shapes) and kept sliding a step at a time.
void DrawnStroke(benchmark::State& state) {
    Engine engine({.assetFolder = InSourceTree("assets")});
    SceneObject::Create("Line")->Add<EdgeCollider>()->SetPoints({{-500, -1}, {500, -1}});
    const auto stroke = Instantiate("ILoveVermel/Prefab/Stroke")->Get<LineObject>();
    for (int i = 0; i < 300; ++i) stroke->DrawStep({float(i) / 50, std::sin(float(i) / 10) / 2});
    // Measured once, outside the loop, so that building the shapes doesn't weigh on the time of a
    // sliding step.
    const double release = SecondsFor(1, [&] {
        stroke->ActiveLine();
        PhysicsWorld::Current().Step();
    });
    const auto body = stroke->Object().Get<Rigidbody>();
    for (auto _ : state) {
        body->SetVelocity({2, body->Velocity().y});
        PhysicsWorld::Current().Step();
    }
    state.counters["releaseMs"] = release * 1000;
    // Shows how many points the stroke holds after being fed 300, for comparison with
    // `SlidingStroke`.
    state.counters["points"] = double(stroke->Points().size());
}
BENCHMARK(DrawnStroke)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace vermel
