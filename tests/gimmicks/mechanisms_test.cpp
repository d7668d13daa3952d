/*
 * Runs scenes of pans, steps, belts, lines and gravity walls, and compares where bodies end up,
 * how fast they move and which colliders are on. Pass() counts real seconds, even at a time scale
 * of 0, so many tests bracket an event between a moment before it and a moment after it.
 * FindObject() finds no inactive object, which lets a test use it to see whether something has
 * been switched on. Scenes that go through fmt::format write each literal brace twice.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "gimmicks/kickers/pan.h"
#include "play/pieces/ng_follow.h"
#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_spawn.h"
#include "support/engine_test.h"

namespace vermel {

namespace {

class MechanismsTest : public EngineTest {
protected:
    // The named object must exist and be active, as the result of the lookup is used without a
    // check.
    static Vec2 Place(std::string_view name) { return FindObject(name)->Position(); }
};

// The checks fall 9.8 and 11.2 real seconds after the pause. Had the 3 paused seconds counted, the
// time would have been up at the first check; had game time counted, only 5.6 of the 10 seconds
// would have passed at the second.
TEST_F(MechanismsTest, BounceWallsTurnGravityOverForTenRealSecondsThatAPauseStops) {
    Load(R"(objects:
      - Camera: {}
      - {use: Pieces/Forces/BounceWalls, with: {shooters: [Shooter]}}
      - {name: Shooter, active: false})");
    Time::SetScale(0);
    Pass(3);
    Time::SetScale(0.5f);
    Pass(9.8f);
    EXPECT_NEAR(Physics::Gravity().y, 0.981f, 1e-3f);
    Pass(1.4f);
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-3f);
}

TEST_F(MechanismsTest, BounceWallsPutBackOnlyAGravityThatTheyRead) {
    Load(R"(objects:
      - Camera: {}
      - {use: Pieces/Forces/BounceWalls, with: {shooters: [Shooter]}}
      - {name: Shooter, active: false})");
    const auto walls = FindObject("BounceWalls");
    // No frame has run yet, so the walls have read no gravity that they could put back. Switching
    // them off must leave the world's own value alone.
    walls->SetActive(false);
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-3f) << "before its start";

    walls->SetActive(true);
    Frames(2);
    ASSERT_GT(Physics::Gravity().y, 0);
    walls->SetActive(false);
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-3f);
}

// With two hits left the toss reaches a speed of 6 and the partner stays at x 9. With one left the
// toss reaches only 4.5, the partner moves 5 units off to 14, and it may no longer rotate.
TEST_F(MechanismsTest, TheLastPanHitIsWeakerAndSendsThePartnerAway) {
    struct Case {
        int hits;
        float speed, partnerX;
    };
    for (const auto [hits, speed, partnerX] : {Case{2, 6, 9}, Case{1, 4.5f, 14}}) {
        Restart();
        Load(fmt::format(R"(objects:
          - StageTwoPan: {{fromHit: {}}}
          - FixByStage: {{fixType: ForvalueForPan, panValue: [300, 600]}}
          - {{use: Pieces/Kickers/TossingPan, name: Left, with: {{partner: Right}}}}
          - {{use: Pieces/Kickers/TossingPan, name: Right, at: [9, 0], with: {{isLeft: false, partner: Left}}}}
          - {{use: Udon/Prefabs/PlacedUdon, at: [0, 1], with: {{path: [[-0.7, 0], [0.7, 0]]}}}})",
                         hits));
        // The toss is a short burst, so the tip's speed is sampled after every frame and the peak
        // is kept.
        float fastest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frames();
            fastest = std::max(fastest, FindObject("Tip")->Get<Rigidbody>()->Velocity().x);
        }
        EXPECT_NEAR(fastest, speed, 0.4f);
        EXPECT_NEAR(Place("Right").x, partnerX, 0.01f);
        EXPECT_EQ(FindObject("Right")->Get<Pan>()->CanRotate, hits > 1);
    }
}

TEST_F(MechanismsTest, EveryNewStrandGivesTheSpotlightAFollowerAndTheFirstTipInTheTriggerTakesOneAway) {
    Load(R"(objects:
      - {name: Floor, at: [0, -3], FixByStage: {fixType: SplotLightFollow, spotLightObj: Light},
         BoxCollider: {size: [9, 0.5], trigger: true}}
      - {name: Light, children: [{name: Beam}]}
      - {use: Udon/Prefabs/PlacedUdon, name: First, at: [-2, 2], with: {path: [[-0.7, 0], [0.7, 0]]}}
      - {use: Udon/Prefabs/PlacedUdon, name: Second, at: [2, 0], with: {path: [[-0.7, 0], [0.7, 0]]}})");
    const auto light = FindObject("Light");
    for (const auto* name : {"First", "Second"}) {
        // The test raises the spawn event itself for each placed strand, and runs a frame after
        // each so that the listeners' work is done before the count.
        UdonSpawn::OnUdonSpawn.Raise(FindObject(name));
        Frames();
    }
    EXPECT_EQ(light->GetAll<NgFollow>().size(), 2u) << "a follower for each strand, none taken away";

    // The lower strand reaches the trigger first; the follower of the first strand goes, the second's stays on.
    Pass(0.6f);
    EXPECT_EQ(light->GetAll<NgFollow>().size(), 1u);
    // The light is held against the body at index 7 of the strand that is still followed; at()
    // throws if the strand has fewer than eight bodies.
    const auto middle = FindObject("Second")->GetAllInChildren<Rigidbody>().at(7);
    EXPECT_NEAR(light->Position().x, middle->Position().x, 0.01f);
    EXPECT_NEAR(light->Position().y, middle->Position().y, 0.2f) << "a frame behind a falling strand";
}

// The budget starts at 2, so the first call leaves the bar hidden and the second shows it. Each
// call still returns 1, and the third must not send the pans off again: they stop 5 units out, at
// -7 and 7, and not at -12 and 12.
TEST_F(MechanismsTest, ThePansOfTheSecondKindLeaveOnceAndNeverHearOfALastHit) {
    Load(R"(objects:
      - StageTwoPanVer2: {fromHit: 2, panLeft: Left, panRight: Right, barObj: Bar}
      - {name: Left, at: [-2, 0]}
      - {name: Right, at: [2, 0]}
      - name: Bar)");
    Frames();
    const auto budget = FindFirst<PanHitBudget>();
    for (const bool hasEnded : {false, true, true}) {
        EXPECT_EQ(budget->DescreaseLastHit(), 1);
        EXPECT_EQ(bool(FindObject("Bar")), hasEnded);
        Pass(1);
    }
    EXPECT_FLOAT_EQ(Place("Left").x, -7);
    EXPECT_FLOAT_EQ(Place("Right").x, 7);
}

// The pan starts at x 1 with a distance of 1, so its bounds are 0 and 2.
TEST_F(MechanismsTest, AShakenPanSlidesLeftFirstBetweenItsBoundsOutlivesItsLifetimeAndStandsStillWhilePaused) {
    Load("objects: [{use: Pieces/Kickers/ShakenPan, name: Shaken, at: [1, 2], with: {distance: 1, speed: 2}}]");
    SceneObject& pan = Find("Shaken");
    Frames(3);
    EXPECT_LT(pan.Position().x, 1) << "the first slide goes left";
    float low = 1, high = 1;
    for (int i = 0; i < 300; ++i, Frames()) {
        low = std::min(low, pan.Position().x);
        high = std::max(high, pan.Position().x);
    }
    EXPECT_NEAR(low, 0, 0.1f);
    EXPECT_NEAR(high, 2, 0.1f);
    // Its lifetime of 0 ran out on the first frame, and it neither tipped over nor left.
    EXPECT_EQ(pan.Angle(), 0);
    EXPECT_EQ(pan.Position().y, 2);
    EXPECT_TRUE(Find<PolygonCollider>("Bowl").IsEnabled());
    EXPECT_FALSE(Find<PolygonCollider>("Upended").IsEnabled());

    const auto body = pan.Get<Rigidbody>();
    pan.Get<PausingObject>()->Pause();
    // Position and velocity are compared exactly, as a paused body may not drift at all. The same
    // position then shows that three frames after Resume() are enough to get it moving.
    const Vec2 paused = body->Position();
    Pass(1);
    EXPECT_EQ(body->Position(), paused);
    EXPECT_EQ(body->Velocity(), Vec2());
    pan.Get<PausingObject>()->Resume();
    Frames(3);
    EXPECT_NE(body->Position(), paused);
}

TEST_F(MechanismsTest, NeverMoreThanFourStepsInARowHold) {
    // Each step gets a ball of its own, and each ball starts 0.2 higher than the one before it, so
    // the steps are hit one after another from left to right.
    Load(R"(objects:
      - {name: Stairs, StairController: {}}
      - {repeat: 60, use: Pieces/Breaking/Stair, at: [$(2 * i), 0], with: {counter: Stairs, speed: 0}}
      - {repeat: 60, tag: Udon, at: [$(2 * i), $(0.5 + 0.2 * i)], Rigidbody: {}, CircleCollider: {radius: 0.1}})");
    Pass(3);
    int held = 0, longest = 0;
    for (const auto& step : AllObjects()) {
        if (step->Name() != "Step") continue;
        // A step that has dropped below -1 sets the run back to 0: held, held, dropped, held
        // counts 1, 2, 0, 1. This relies on AllObjects() listing the steps in their order along
        // the stairs.
        held = step->Position().y > -1 ? held + 1 : 0;
        longest = std::max(longest, held);
    }
    // The run must reach four as well as not pass it, so stairs that drop too eagerly fail too.
    EXPECT_EQ(longest, 4);
}

// The ball at x -2 lowers the second step by 0.4 and leaves the third at 0. After the trigger has
// turned the run round, the same ball at x 2 lowers the fourth step.
TEST_F(MechanismsTest, BarStepsUnfoldUnderATouchAndRunBackAfterATrigger) {
    Load(R"(objects:
      - use: Pieces/Breaking/BarSteps
      - {name: First, at: [-2, 0.3], Rigidbody: {}, CircleCollider: {radius: 0.1}}
      - {name: Turn, at: [2.3, 5], BoxCollider: {size: [0.1, 0.1], trigger: true}})");
    Pass(1);
    EXPECT_NEAR(Place("BarStep2").y, -0.4f, 0.01f);
    EXPECT_FLOAT_EQ(Place("BarStep3").y, 0);

    FindObject("Turn")->SetPosition({2.3f, 0});
    // The trigger's contact needs these frames to register before the ball touches the other end,
    // or the touch could still count for the old direction.
    Frames(3);
    FindObject("First")->SetPosition({2, 0.3f});
    Pass(1);
    EXPECT_NEAR(Place("BarStep4").y, -0.4f, 0.01f);
}

TEST_F(MechanismsTest, TwoChainsSpendOneBudgetOfContactsAndThenEveryStepStops) {
    // A ball rests on every step, so that the start and each turn spend 4 contacts a chain (the head is free): 8 from
    // the two chains at once. Their one budget of 25 to 27 outlasts two turns and runs out in the contacts of the
    // third, before any step glides; chains that each spent a budget of their own would run on for three turns more.
    Load(R"(objects:
      - use: Pieces/Breaking/BarSteps
      - {use: Pieces/Breaking/BarSteps, at: [0, -20]}
      - {name: "High${i}", repeat: 5, at: [$(i - 2), 0.3], Rigidbody: {}, CircleCollider: {radius: 0.1}}
      - {name: "Low${i}", repeat: 5, at: [$(i - 2), -19.7], Rigidbody: {}, CircleCollider: {radius: 0.1}}
      - {name: Turn, at: [10, 0], BoxCollider: {size: [0.2, 60], trigger: true}})");
    std::vector<Ref<Rigidbody>> steps;
    for (const auto& body : FindAll<Rigidbody>())
        if (body->Object().Name().starts_with("BarStep")) steps.push_back(body);
    // Two chains of five steps. With fewer bodies collected, the comparisons of heights below
    // would prove less than they seem to.
    ASSERT_EQ(steps.size(), 10u);
    const auto heights = [&] {
        std::vector<float> ys;
        for (const auto& step : steps) ys.push_back(step->Object().Position().y);
        return ys;
    };
    // Sweeps the trigger over the chains' end steps, which lie at x 2 and -2 by turns.
    const auto turn = [&](int i) {
        // The trigger is 60 high, from -30 to 30, so one sweep meets both the chain at 0 and the
        // one at -20. It is moved away again afterwards so that the next sweep begins a new touch.
        FindObject("Turn")->SetPosition({i % 2 == 0 ? 2.f : -2.f, 0});
        Frames(3);
        FindObject("Turn")->SetPosition({10, 0});
        Pass(1.5f);
    };

    Pass(1.5f);
    // The contacts add up to 8 at the start, 16 after the first turn and 24 after the second,
    // still under the smallest budget of 25, so both turns must move steps.
    for (int i = 0; i < 2; ++i) {
        const auto before = heights();
        turn(i);
        EXPECT_NE(heights(), before) << "turn " << i;
    }
    // These heights are the reference for three more turns, which must change nothing, down to the
    // exact value.
    const auto spent = heights();
    for (int i = 2; i < 5; ++i) {
        turn(i);
        EXPECT_EQ(heights(), spent) << "turn " << i;
    }
    // A ball that had lost its step would keep falling; the lower chain lies at -20, so -40 is
    // well below both.
    for (const auto& ball : FindAll<CircleCollider>()) EXPECT_GT(ball->Object().Position().y, -40);
}

// The colliders must go while their objects stay, since the plank and the tanuki are still looked
// up by name at the end, 40 units up and 40 units down.
TEST_F(MechanismsTest, ABurstDrumKeepsNoColliderAndThrowsPlanksAndTanukiOppositeWays) {
    Load(R"(objects:
      - name: Drum
        Rigidbody: {type: Kinematic}
        RotatingBody: {}
        Pulley: {lifeTimeMin: 0.5, tanukis: Group}
        children:
          - {name: Plank, BoxCollider: {}}
          - {name: Group, children: [{name: Tanuki, CircleCollider: {}}]})");
    Pass(11);
    EXPECT_FALSE(FindFirst<Collider>());
    EXPECT_NEAR(Place("Plank").y, 40, 0.01f);
    EXPECT_NEAR(Place("Tanuki").y, -40, 0.01f);
}

// The children stand in another order than the listed points, with an unnamed one at y -2 between
// them. A line that followed the children would start at x 2 and dip, and the checks on the front
// point and on every height would fail.
TEST_F(MechanismsTest, AnErasedLineIsSolidAsItGrowsAndShrinksToAStub) {
    // It goes through its listed points in their order, and past no other child.
    Load(R"(objects:
      - {name: Spawner, active: false, UdonSpawn: {}}
      - use: Pieces/Lines/ErasedLine
        with: {spawner: Spawner, points: [Start, End]}
        children: [{name: End, at: [2, 1]}, {at: [0, -2]}, {name: Start, at: [-2, 1]}])");
    const auto edge = FindFirst<EdgeCollider>();
    Pass(2);
    EXPECT_EQ(edge->Points().front(), Vec2(-2, 1.05f));
    for (const Vec2& point : edge->Points()) EXPECT_FLOAT_EQ(point.y, 1.05f);
    // After 2 s the line has covered 3 of the 4 units from x -2 to 2, and the spawner still waits.
    EXPECT_NEAR(edge->Points().back().x, 1, 0.15f);
    EXPECT_FALSE(FindObject("Spawner"));

    Pass(1.1f);
    EXPECT_TRUE(FindObject("Spawner"));
    Pass(4);
    // The solid edge and the drawn line must shrink together, each down to two points.
    EXPECT_EQ(edge->Points().size(), 2u);
    EXPECT_EQ(FindFirst<LineRenderer>()->Points().size(), 2u);

    // Children left unnamed are no path by themselves.
    Load(R"(objects:
      - {name: Spawner, active: false, UdonSpawn: {}}
      - {use: Pieces/Lines/ErasedLine, with: {spawner: Spawner}, children: [{at: [-2, 1]}, {at: [2, 1]}]})");
    // The load itself succeeds; the error comes up only while the scene runs, and TakeError() then
    // returns its text.
    Pass(1.2f);
    EXPECT_NE(TakeError(), "");
}

// The checks come at 0.9, 1.3 and 1.7 s, around a delay of 1 s: still running forward, running
// back at -6, and stopped. The edge collider comes on only at the last stage, when the polygon and
// the effector are off.
TEST_F(MechanismsTest, ASwitchedBeltRunsBackBrieflyAndThenBecomesAnEdge) {
    Load(R"(objects:
      - {use: Pieces/Switches/SwitchedBelt, with: {delay: 1}}
      - {name: Tip, at: [1, 0.45], Rigidbody: {type: Kinematic}, CircleCollider: {radius: 0.1}})");
    const auto belt = FindFirst<SurfaceEffector>();
    Pass(0.9f);
    EXPECT_EQ(belt->Speed(), 1.5f);
    Pass(0.4f);
    EXPECT_EQ(belt->Speed(), -6);
    EXPECT_FALSE(belt->Get<EdgeCollider>()->IsEnabled());
    Pass(0.4f);
    EXPECT_FALSE(belt->IsEnabled());
    EXPECT_FALSE(belt->Get<PolygonCollider>()->IsEnabled());
    EXPECT_TRUE(belt->Get<EdgeCollider>()->IsEnabled());
}

// The two cases differ only in the strand's isFake, so a crab that dodged anything falling would
// fail the first one, where it must stay at 0.
TEST_F(MechanismsTest, AShyCrabDodgesTheRealStrandOnly) {
    for (const bool isFake : {true, false}) {
        Restart();
        Load(fmt::format(R"(objects:
          - use: Pieces/Switches/ShyCrab
          - {{use: Udon/Prefabs/PlacedUdon, at: [0, 3], with: {{isFake: {}}}}})",
                         isFake));
        Pass(1.5f);
        EXPECT_FLOAT_EQ(Place("ShyCrab").x, isFake ? 0 : 2);
    }
}

}  // namespace

}  // namespace vermel
