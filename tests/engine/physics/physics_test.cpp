/*
 * Builds small scenes from inline text, advances them, and compares poses, velocities and callback
 * logs with values that follow from simple mechanics. Steps drives the solver directly, 0.02 s at
 * a time, whereas Pass and Frames run the whole engine and so include interpolation and the
 * carrying of children. Witness is the component that turns contact, trigger and joint callbacks
 * into a log whose order the tests compare. Changes made through scene objects between steps are
 * part of what is tested: the solver and the queries must notice them.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/effector.h"
#include "support/disc_chain.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using ::testing::ElementsAre;

/// Writes down what touches its object.
struct Witness : Component {
    void OnContactEnter(const Contact& contact) override {
        log.push_back("hit " + contact.other.Object().Name());
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
    }
    // Counted apart from the log, so that a log can be compared exactly however many steps a
    // contact lasts.
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { log.push_back("off " + contact.other.Object().Name()); }
    void OnTriggerEnter(Collider& other) override {
        log.push_back("in " + other.Object().Name());
        // Destroys the visitor in the middle of the callback, while reports about others may still
        // be waiting.
        if (destroysVisitors) DestroyNow(Ref(other.Object()));
    }
    void OnTriggerExit(Collider& other) override { log.push_back("out " + other.Object().Name()); }
    void OnJointBreak(Joint&) override { log.push_back("break"); }

    std::vector<std::string> log;
    int stays = 0;
    Vec2 normal;
    Vec2 relativeVelocity;
    bool destroysVisitors = false;
};

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at 0.
    const std::string floor = "{name: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1]}}";

    void Place(const std::string& objects) { Load("objects: [" + objects + "]"); }
    static Rigidbody& Body(std::string_view name) { return Find<Rigidbody>(name); }
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Physics::Step();
    }

    // Restart seeds the generator, so it has to come before the draw of the chain's direction. The
    // cup slides from -1 to 0 in 30 frames and then swings along a sine that starts at 0, so its
    // path has no jump. The places returned are in the cup's own coordinates, which lets the
    // caller ignore where the cup has got to.
    std::vector<Vec2> DropChainIntoMovingCup(unsigned seed) {
        Restart({.seed = seed});
        Place(R"({name: Cup, at: [-1, -3], Rigidbody: {mass: 1000, gravityScale: 0, freezeRotation: true, bullet: true},
                  PolygonCollider: {points: [[-0.8, 0], [-0.8, -2], [0.8, -2], [0.8, 0], [0.6, 0], [0.6, -1.8],
                                             [-0.6, -1.8], [-0.6, 0]]}})");
        const auto chain = DiscChain::Make({0, 2}, Random::Range(80.f, 100.f));
        for (int frame = 0; frame < 180; ++frame) {
            Body("Cup").MovePosition({frame < 30 ? float(frame) / 30 - 1 : std::sin(float(frame - 30) / 40), -3});
            Frames();
        }
        std::vector<Vec2> places;
        for (const auto& link : chain->Children()) places.push_back(Find("Cup").ToLocal(link->Position()));
        return places;
    }
};

// The first argument is evaluated again for the message when the check fails, so give it an
// expression without side effects.
#define EXPECT_AT(vector, x, y, tolerance) \
    EXPECT_LT(Distance(vector, Vec2(x, y)), tolerance) << (vector)[0] << ", " << (vector)[1]

TEST_F(PhysicsTest, AChainLandsWholeInAMovingCupAndTheSameSeedRepeatsIt) {
    const auto places = DropChainIntoMovingCup(7);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // This is the hollow between the cup's inner walls, from the outline in
        // DropChainIntoMovingCup.
        EXPECT_TRUE((Rect{{-0.6f, -1.8f}, {0.6f, 0}}.Contains(places[i]))) << i;
        if (i > 0) {
            EXPECT_NEAR(Distance(places[i - 1], places[i]), DiscChain::RADIUS, 0.01);
        }
    }
    // Compared bit for bit, without a tolerance: the whole run has to repeat. The other seed shows
    // that the seed matters at all.
    EXPECT_EQ(DropChainIntoMovingCup(7), places);
    EXPECT_NE(DropChainIntoMovingCup(8), places);
}

TEST_F(PhysicsTest, AMoveIsExactAndLeavesTheVelocityAsItWas) {
    Place("{name: A, Rigidbody: {drag: 730, velocity: [1, 2]}, CircleCollider: {offset: [1, 0]}}");
    Body("A").MovePosition({9, 9});
    // The later target replaces the earlier one. The collider's offset puts the centre of mass
    // away from the object's position, so a turn about that centre would miss (2, 1) if the move
    // did not allow for it.
    Body("A").MovePosition({2, 1});
    Body("A").MoveRotation(90);
    Steps(1);
    EXPECT_AT(Find("A").Position(), 2, 1, 1e-4);
    EXPECT_NEAR(Find("A").Angle(), 90, 1e-2);
    EXPECT_EQ(Body("A").Velocity(), Vec2(1, 2));
}

TEST_F(PhysicsTest, AForceLastsOneStepAndAVelocityOutlastsBeingStatic) {
    Place("{name: A, Rigidbody: {mass: 2, gravityScale: 0}, BoxCollider: {}}");
    Body("A").AddForce({100, 0});
    Steps(3);
    // One step adds 100 / 2 * 0.02 = 1. A force that lasted through the three steps would give 3.
    EXPECT_AT(Body("A").Velocity(), 1, 0, 1e-4);

    Body("A").SetType(BodyType::Static);
    Body("A").SetVelocity({0, 3});
    Steps(2);
    // The static body keeps the velocity it is given but does not move by it. Dynamic again, it
    // goes on with (0, 3) and the new force adds 1 along x.
    EXPECT_EQ(Body("A").Position().y, 0);
    Body("A").SetType(BodyType::Dynamic);
    Body("A").AddForce({100, 0});
    Steps(1);
    EXPECT_AT(Body("A").Velocity(), 1, 3, 1e-4);
}

TEST_F(PhysicsTest, AFrozenAxisHoldsAgainstASlope) {
    Place(
        "{angle: 30, BoxCollider: {size: [9, 1]}}, {name: A, at: [0, 2], Rigidbody: {freezeX: true}, CircleCollider: "
        "{}}");
    Steps(100);
    // The circle's centre stays 0.5 + 0.5 = 1 from the middle line of the slope. Straight above
    // the slope's centre that is 1 / cos 30° = 1.155 up; without the frozen axis it would roll
    // off.
    EXPECT_AT(Body("A").Position(), 0, 1.16, 0.02);
}

TEST_F(PhysicsTest, PhysicsCarriesAllChildrenButDynamicOnesAndAWrittenPoseCarriesAll) {
    Place(R"({name: Loose, Rigidbody: {gravityScale: 0}},
             {name: Carrier, Rigidbody: {type: Kinematic, velocity: [1, 0], interpolate: true},
              children: [{name: Held, Rigidbody: {type: Kinematic}}]})");
    Find("Loose").SetParent(Find("Carrier"));
    Pass(1);
    // A dynamic child is left to the solver when physics moves its parent, while the kinematic one
    // goes along. The tolerance for Held covers the 0.02 that the carrier travels in a step.
    EXPECT_AT(Find("Loose").Position(), 0, 0, 1e-4);
    EXPECT_AT(Body("Held").Position(), 1, 0, 0.03);

    // Writing the parent's pose is different from physics moving it: now the dynamic child is
    // taken along too.
    Find("Carrier").Move({0, 2});
    Frames(2);
    EXPECT_AT(Body("Loose").Position(), 0, 2, 1e-4);
}

TEST_F(PhysicsTest, AnInterpolatedObjectMovesEvenlyEvenWhileItIsTurnedAndRescaled) {
    Place("{name: A, Rigidbody: {gravityScale: 0, velocity: [6, 0], interpolate: true}, CircleCollider: {}}");
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = Find("A").Position().x;
        Find("A").Turn(5);
        Find("A").SetLocalScale(1 + float(i));
        Frames();
        // A frame is 1/60 s and a step 1/50 s. Without interpolation the object would jump 0.12 in
        // most frames and stand still in one of six, instead of moving 0.1 in each. Turning and
        // scaling it between frames must not restart that blend.
        EXPECT_NEAR(Find("A").Position().x - before, 0.1, 1e-3);
    }
}

TEST_F(PhysicsTest, AContactIsReportedOnceToTheBodyAndEndsWithALayerChange) {
    Place(floor + ", {name: A, at: [0, 1], Rigidbody: {}, children: [{name: Foot, BoxCollider: {cornerRadius: 0.2}}]}");
    const auto witness = Find("A").Add<Witness>();
    Steps(100);
    EXPECT_THAT(witness->log, ElementsAre("hit Floor"));
    // The foot falls 0.5 in about 16 steps, which leaves some 84 of the 100 for staying. The
    // collider is on the child, yet the report reaches the parent that has the body.
    EXPECT_GT(witness->stays, 70);
    EXPECT_AT(witness->normal, 0, 1, 1e-3);
    // The normal points from the floor toward A, and the velocity is the floor's as seen from A:
    // upward, close to the sqrt(2 * 9.81 * 0.5) = 3.13 of a free fall.
    EXPECT_AT(witness->relativeVelocity, 0, 3.07, 0.1);

    Find("Foot").SetLayer(*Project::Current().Layer("Ghost"));
    Steps(50);
    EXPECT_THAT(witness->log, ElementsAre("hit Floor", "off Floor"));
    EXPECT_LT(Body("A").Position().y, -3);
}

TEST_F(PhysicsTest, ATriggerSeesFastAndKinematicVisitorsInOrderButNoStaticOnes) {
    Place(R"({name: Zone, BoxCollider: {size: [9, 0.1], trigger: true}}, {name: Wall, BoxCollider: {}},
             {name: B, at: [3, 0.5], Rigidbody: {type: Kinematic, velocity: [0, -60]}, CircleCollider: {radius: 0.1}},
             {name: A, at: [2, 0.3], Rigidbody: {velocity: [0, -60]}, CircleCollider: {radius: 0.1}})");
    const auto witness = Find("Zone").Add<Witness>();
    Steps(3);
    // Both visitors cover 1.2 in a step and so jump clean over a zone 0.1 thick. A starts nearer
    // but is reported second, so the order is that of the scene text, not of arrival. Wall
    // overlaps the zone throughout and is absent because it is static.
    EXPECT_THAT(witness->log, ElementsAre("in B", "in A", "out B", "out A"));
}

TEST_F(PhysicsTest, NothingFastPassesThroughSomethingThin) {
    // Each moves far more than its own thickness in a sub-step, so only a sweep finds the meeting.
    const struct {
        const char* objects;
        float leastX;
    } cases[] = {
        {"{EdgeCollider: {points: [[-5, 0], [5, 0]]}},"
         "{name: A, at: [0, 1], Rigidbody: {gravityScale: 0, velocity: [0, -150]}, CircleCollider: {radius: 0.05}}",
         -0.1f},
        // Pushed on ahead of the blade.
        {"{name: A, at: [0, 0.06], Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.05}},"
         "{name: Blade, at: [-3.1, 0], Rigidbody: {type: Kinematic, velocity: [150, 0]},"
         " BoxCollider: {size: [0.02, 1]}}",
         0.5f},
        // A bullet is swept against bodies that fall, not only against still ones.
        {"{name: A, at: [0, 0.06], Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.02}},"
         "{name: Blade, at: [-3.1, 0], Rigidbody: {gravityScale: 0, bullet: true, mass: 1000, velocity: [400, 0]},"
         " BoxCollider: {size: [0.01, 1]}}",
         0.5f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.objects);
        Restart();
        Place(each.objects);
        // In the second case the blade moves 3 a step and ends the first one at -0.1, just short
        // of the circle; the next stride would carry it right across. Had it passed through, A
        // would still be at x = 0, below the 0.5 asked for.
        Steps(5);
        EXPECT_GT(Body("A").Position().y, 0);
        EXPECT_GT(Body("A").Position().x, each.leastX);
    }
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatIsStillToBeReported) {
    Place("{name: Zone, BoxCollider: {size: [9, 9], trigger: true}}");
    const auto witness = Find("Zone").Add<Witness>();
    witness->destroysVisitors = true;
    const auto chain = DiscChain::Make({}, 0);
    Frames(5);
    // Each link is logged once on entering, and a destroyed link sends no exit, so the log holds
    // nothing else.
    EXPECT_EQ(witness->log, std::vector<std::string>(DiscChain::LINKS, "in Link"));
    EXPECT_EQ(chain->ChildCount(), 0);
}

TEST_F(PhysicsTest, ASleeperWakesWhenItsSurroundingsChange) {
    const std::function<void()> changes[] = {
        [] {
            Physics::SetGravity({0, 9});
        },
        [] {
            Find("Floor").Move({0, -5});
        },
        [] { Find("Floor").SetActive(false); },
        [] { Find<AreaEffector>("Wind").SetForceMagnitude(20); },
        // A still kinematic body sleeps through the changes above, and its own speed wakes it.
        [] {
            Body("Pusher").SetVelocity({3, 0});
        },
        [] { Find<SurfaceEffector>("Floor").SetSpeed(3); },
    };
    for (const auto& change : changes) {
        Place(R"({name: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1]}, SurfaceEffector: {speed: 0}},
                 {name: Wind, BoxCollider: {size: [9, 9], trigger: true}, AreaEffector: {forceAngle: 90}},
                 {name: A, at: [0, 0.5], Rigidbody: {}, BoxCollider: {}},
                 {name: Pusher, at: [-1.05, 0.5], Rigidbody: {type: Kinematic}, BoxCollider: {}})");
        // Long enough for A to come to rest and fall asleep; a change that failed to wake it would
        // leave it within the 1 unit checked below. Pusher starts 0.05 away from A, so it does not
        // disturb that rest until it gets a speed.
        Steps(100);
        EXPECT_AT(Body("A").Position(), 0, 0.5, 0.02);
        change();
        Steps(40);
        EXPECT_GT(Distance(Body("A").Position(), {0, 0.5f}), 1);
    }
    // The last change was the surface speed, so A now rides along at that 3.
    EXPECT_AT(Body("A").Velocity(), 3, 0, 0.01);
}

TEST_F(PhysicsTest, WaterFloatsOnlyItsLayers) {
    Place(R"({BoxCollider: {size: [9, 9], trigger: true}, BuoyancyEffector: {surfaceLevel: 1, layers: [Udon]}},
             {name: Cork, layer: Udon, Rigidbody: {mass: 5}, BoxCollider: {size: [2, 0.5]}, angle: 20},
             {name: Stone, at: [3, 0], Rigidbody: {}, CircleCollider: {}})");
    Steps(500);
    // The cork ends half under water, its centre at the surface level, and has levelled out from
    // 20 degrees. Stone is not on the listed layer and falls through.
    EXPECT_AT(Body("Cork").Position(), 0, 1, 0.02);
    EXPECT_NEAR(Body("Cork").Angle(), 0, 1);
    EXPECT_LT(Body("Stone").Position().y, -9);
}

TEST_F(PhysicsTest, AHingeMotorTurnsClockwiseUpToItsLimit) {
    Place(
        "{name: A, Rigidbody: {}, BoxCollider: {}, HingeJoint: {useMotor: true, motorSpeed: 90, useLimits: true, "
        "maxAngle: 45}}");
    Steps(50);
    // In one second the motor would turn 90 degrees, but the limit stops it at 45. Object angles
    // grow anticlockwise, hence the minus; the joint's own angle grows clockwise, so the next
    // check expects 45 + 90 * 0.5 = 90.
    EXPECT_NEAR(Find("A").Angle(), -45, 2);
    Find<HingeJoint>("A").SetUseLimits(false);
    Steps(25);
    EXPECT_NEAR(Find<HingeJoint>("A").Angle(), 90, 2);
}

TEST_F(PhysicsTest, AJointBetweenStillBodiesHoldsTheirFirstPosesOnceOneFalls) {
    Place(R"({name: Hook, Rigidbody: {type: Kinematic}},
             {name: Bob, at: [1, 0], angle: 30, Rigidbody: {type: Kinematic}, HingeJoint: {connectedBody: Hook}})");
    Steps(1);
    // Moved while neither falls; the joints keep the place and turn that they were laid out with.
    Body("Bob").MovePosition({3, 0});
    Find("Bob").SetAngle(50);
    Steps(1);
    // Measured from the angle Bob was laid out with: 50 - 30 is 20 anticlockwise, which the joint
    // counts as -20.
    EXPECT_NEAR(Find<HingeJoint>("Bob").Angle(), -20, 0.1);

    Body("Bob").SetType(BodyType::Dynamic);
    Body("Bob").SetVelocity({});
    Steps(150);
    // Bob was moved to x = 3, and the joint draws it back to the distance of 1 it was laid out
    // with.
    EXPECT_AT(Body("Bob").Position(), 1, 0, 0.02);
}

TEST_F(PhysicsTest, JointsHoldStretchBreakAndLetGo) {
    Place(R"({name: Hook, at: [0, 1], Rigidbody: {type: Kinematic}},
             {name: Pin, Rigidbody: {}, DistanceJoint: {connectedBody: Hook, autoDistance: false, distance: 0}},
             {name: Rope, Rigidbody: {},
              DistanceJoint: {connectedBody: Hook, autoDistance: false, distance: 2, maxDistanceOnly: true}},
             {name: Spring, Rigidbody: {}, SpringJoint: {connectedBody: Hook, dampingRatio: 1}},
             {name: Weld, Rigidbody: {}, FixedJoint: {connectedBody: Hook, breakForce: 15}})");
    const auto witness = Find("Weld").Add<Witness>();
    Steps(100);
    EXPECT_AT(Body("Pin").Position(), 0, 1, 0.01);
    EXPECT_AT(Body("Rope").Position(), 0, -1, 0.01);
    // The spring's rest length is the starting distance of 1, so the body hangs below 0 by the
    // stretch alone: g / (2 * PI * f)^2 at one swing a second, about 0.25.
    EXPECT_AT(Body("Spring").Position(), 0, -9.81 / (4 * PI * PI), 0.01);
    EXPECT_AT(Body("Weld").Position(), 0, 0, 0.01);

    // The weld carries 9.81 at mass 1, under its limit of 15. At mass 2 it would have to carry
    // 19.62, so it breaks and its component is removed.
    Body("Weld").SetMass(2);
    Steps(2);
    EXPECT_THAT(witness->log, ElementsAre("break"));
    EXPECT_FALSE(Find("Weld").Get<FixedJoint>());

    DestroyNow(Ref(Find("Hook")));
    Steps(50);
    // Losing the connected body releases the joint: in one second of free fall Pin drops about 4.9
    // from 1.
    EXPECT_LT(Body("Pin").Position().y, -3);
}

TEST_F(PhysicsTest, AChainHoldsThroughRescalingReactivationANewParentAndASceneLoad) {
    Place("{name: Holder, at: [3, 1], angle: 40}");
    const auto chain = DiscChain::Make({}, -90);
    // With no connected body, this hinge pins the first link to the world, so the chain hangs from
    // there even after it gets a parent that is moved and turned.
    chain->Child(0)->Add<HingeJoint>();
    chain->SetActive(false);
    chain->SetActive(true);
    chain->SetParent(Find("Holder"));
    const auto& end = *chain->Child(DiscChain::LINKS - 1);
    Pass(0.5f);
    EXPECT_AT(end.Position(), 0, -1.3, 0.02);
    chain->SetLocalScale(2);
    Pass(0.5f);
    EXPECT_AT(end.Position(), 0, -2.6, 0.02);
    // Must come before the next load, which would otherwise take the chain, and the link that end
    // refers to, away with the old scene.
    Scenes::KeepAcrossLoads(*chain);
    Place("");
    Pass(0.5f);
    EXPECT_AT(end.Position(), 0, -2.6, 0.02);
}

TEST_F(PhysicsTest, ALongStrokeRestsOnABareLine) {
    Place(
        "{EdgeCollider: {points: [[-5, 0], [5, 0]]}}, {name: A, at: [0, 2], Rigidbody: {}, EdgeCollider: {radius: "
        "0.05}}");
    std::vector<Vec2> wave;
    wave.reserve(300);
    for (int i = 0; i < 300; ++i) wave.emplace_back(float(i) / 50 - 3, std::sin(float(i) / 10) / 2);
    Find<EdgeCollider>("A").SetPoints(wave);
    Steps(150);
    // The wave's lowest points are 0.5 below its origin and the stroke's radius adds 0.05, so the
    // origin rests at about 0.55.
    EXPECT_AT(Body("A").Position(), 0, 0.56, 0.03);
}

TEST_F(PhysicsTest, QueriesSeeWrittenPosesMirrorsAndHollows) {
    Place(R"({name: L, PolygonCollider: {points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}},
             {name: Zone, at: [-1.5, 3], CircleCollider: {trigger: true}})");
    Steps(1);
    // No step follows, so the queries below must pick up the mirrored shape by themselves. The L
    // now lies at negative x, with its hollow around (-1.4, 1.4).
    Find("L").SetLocalScale({-1, 1});
    EXPECT_TRUE(Physics::OverlapPoint({-0.5f, 1.5f}));
    EXPECT_FALSE(Physics::OverlapPoint({-1.4f, 1.4f}));
    // The ray passes through the trigger unnoticed and meets the L's low arm at y = 1. The
    // distance is 4 in world units although the direction has length 2. The next line asks for
    // triggers and stops at the circle's top, 3 + 0.5.
    EXPECT_NEAR(Physics::Raycast({-1.5f, 5}, {0, -2}, INFINITY).value().distance, 4, 1e-3);
    EXPECT_AT(Physics::Linecast({-1.5f, 5}, {-1.5f, 0}, {.triggers = true}).value().point, -1.5, 3.5, 1e-3);
    EXPECT_FALSE(Physics::Linecast({-1.5f, 5}, {-1.5f, 0}, {.layers = 2}));
    // Starts inside the L, crosses the hollow and enters the L again: a shape that holds the
    // starting point is not reported, even on re-entry.
    EXPECT_FALSE(Physics::Linecast({-1.9f, 0.5f}, {-0.1f, 1.9f}));
    EXPECT_FALSE(Physics::Linecast({5, 5}, {5, 5}));
}

// The solver aborts the program on what it does not accept.
TEST_F(PhysicsTest, DegenerateShapesAndNumbersDoNoHarm) {
    std::vector<std::vector<Vec2>> outlines = {{},
                                               {{0, 0}},
                                               {{0, 0}, {0, 0}, {0, 0}},
                                               {{0, 0}, {1, 0}, {2, 0}},
                                               {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                                               {{0, 0}, {1, 0}, {1, 1e-6f}},
                                               {{0, 0}, {NAN, 0}, {1, 1}, {INFINITY, 2}},
                                               {{0, 0}, {1, 0}, {0, 0}}};
    // Twelve points on so small a grid of whole numbers often repeat, line up or cross one
    // another, which adds mixtures that the list above does not spell out.
    for (int i = 0; i < 60; ++i) {
        auto& scribble = outlines.emplace_back();
        for (int k = 0; k < 12; ++k) scribble.emplace_back(Random::Range(0, 4), Random::Range(0, 4));
    }
    for (const auto& outline : outlines) {
        Place(floor + R"(, {name: A, Rigidbody: {mass: 0}, PolygonCollider: {}, EdgeCollider: {},
                            CircleCollider: {radius: 0}, BoxCollider: {size: [1, 0]}, HingeJoint: {connectedBody: A}})");
        Find<PolygonCollider>("A").SetPoints(outline);
        Find<EdgeCollider>("A").SetPoints(outline);
        // The scales follow one another on the same object, so its shapes must also come through
        // the change from flat to mirrored to tiny. After each step the position has to be finite,
        // which means the NAN and INFINITY inputs must not reach it.
        for (const Vec2& scale : {Vec2(1, 1), {0, 0}, {-1, 1e-3f}, {3e-3f, 3e-3f}, {NAN, 1}}) {
            Find("A").SetLocalScale(scale);
            Body("A").AddForce({NAN, INFINITY});
            Body("A").AddImpulse({1, 0});
            Body("A").MovePosition({NAN, 0});
            Steps(1);
            EXPECT_TRUE(std::isfinite(Length(Body("A").Position())));
        }
    }
}

}  // namespace
}  // namespace vermel
