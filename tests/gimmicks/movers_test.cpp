/*
 * Follows things that move or switch by themselves, such as cups, fans, walkers, belts and fish,
 * and checks their positions, angles and pictures at chosen times. Where an outcome is drawn at
 * random, the scene is loaded many times and the outcomes are gathered, so that a test can demand
 * that each one turns up. Those tests could in principle miss an outcome by chance, and the number
 * of loads keeps that unlikely.
 */
#include <cmath>
#include <set>

#include "engine/physics/effector.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using MoversTest = EngineTest;

// A may go with X or Y, the entries 0 and 1 of outArray, and B only with Z, the entry 2. If each
// side is drawn evenly, AX and AY come up a quarter of the time each, and 40 loads miss a given
// one about once in 100,000 runs.
TEST_F(MoversTest, ARelationDrawsEveryAllowedPairAndNoOther) {
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        Load(R"(objects:
          - RandomActiveRelation: {inArray: [A, B], outArray: [X, Y, Z], inOutRelation: [{array: [0, 1]}, {array: [2]}]}
            children: [{name: A}, {name: B}, {name: X}, {name: Y}, {name: Z}])");
        std::string active;
        // The names of all active children are joined, so two active at once from one array would
        // give a string such as ABX and fail.
        for (const char* name : {"A", "B", "X", "Y", "Z"}) active += Find(name).IsActive() ? name : "";
        drawn.insert(active);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"AX", "AY", "BZ"}));
}

TEST_F(MoversTest, AFanRunsForthAndBackAndLingersAtItsEnds) {
    Load(R"(objects:
      - Fan: {list: [A, B, C], animationTime: 0.29}
        children: [{name: A}, {name: B}, {name: C}])");
    std::string shown;
    Pass(0.1f);
    // The samples fall at 0.1, 0.3, 0.5 s and so on up to 1.5 s. Each end shows in two samples
    // running, CC and then AA, while B shows once on each way through.
    for (int i = 0; i < 8; ++i, Pass(0.2f))
        for (const char* name : {"A", "B", "C"}) shown += Find(name).IsActive() ? name : "";
    EXPECT_EQ(shown, "ABCCBAAB");
}

TEST_F(MoversTest, ARockingBowlSetsOutToItsOwnAngleOrToSeventyTheOtherWay) {
    std::set<int> setOut;
    for (int i = 0; i < 30; ++i) {
        Load("objects: [{use: Pieces/Cups/RockingBowl, with: {angle: 115}}]");
        Pass(1.2f);  // Nearly there, whichever way.
        const float angle = Find<Rigidbody>("RockingBowl").Angle();
        // Both ranges stop short of the goals, so the bowl must still be on its way.
        EXPECT_TRUE((angle > 105 && angle < 115) || (angle > -70 && angle < -63)) << angle;
        setOut.insert(angle > 0 ? 115 : -70);
    }
    EXPECT_EQ(setOut, (std::set<int>{-70, 115}));
}

TEST_F(MoversTest, AShellGameHidesItsCupsContentsPlaysItsPassesWithPausesBetweenSinksAndTips) {
    // The spawn delay of 60 s outlasts the test, so no strand comes out to disturb the cup.
    Load(R"(objects:
      - CupShuffler: {waitTime: 0.5, shuffleTime: 0.4, shuffleSpan: 0.3, shuffleCount: 3, angularVelocity: -300, downHeight: 1}
        children:
          - name: Tumbler
            at: [1, 2]
            Rigidbody: {}
            children: [{UdonSpawn: {spawnDelayMin: 60, spawnDelayMax: 60}, children: [{name: Content}]}])");
    SceneObject& cup = Find("Tumbler");
    const auto shown = [] { return Find("Content").IsActive(); };
    // The scene names no body type, yet the body is kinematic right after the load, which keeps
    // the cup from falling before its passes begin.
    EXPECT_EQ(cup.Get<Rigidbody>()->Type(), BodyType::Kinematic);
    Pass(0.45f);
    EXPECT_TRUE(shown());
    Pass(0.1f);
    EXPECT_FALSE(shown());
    // Three passes of 0.4 s with two pauses of 0.3 s: the cup, alone, stays put until it sinks at 2.3 s.
    Pass(1.7f);
    EXPECT_EQ(cup.Position(), Vec2(1, 2));
    // At 2.55 s the cup has sunk by its downHeight of 1 and has begun to tip. A half turn at 300
    // degrees a second takes 0.6 s, so it is over by the last checks at 3.25 s.
    Pass(0.3f);
    EXPECT_EQ(cup.Position(), Vec2(1, 1));
    EXPECT_NE(cup.Angle(), 0);
    Pass(0.7f);
    EXPECT_EQ(cup.Angle(), 180);
    EXPECT_EQ(cup.Get<Rigidbody>()->Type(), BodyType::Kinematic);
    EXPECT_TRUE(shown());
}

TEST_F(MoversTest, ShellGameCupsSinkUntilTheFirstIsTheirDepthBelowWhereItBeganThePassThenStandBelowTheirGoals) {
    bool sawSwap = false;
    for (int play = 0; play < 12; ++play) {
        Load(R"(objects:
          - CupShuffler: {waitTime: 0.2, shuffleTime: 0.3, shuffleCount: 1, angularVelocity: -600, downHeight: 0.5}
            children:
              - {name: Low, at: [-1, 0], Rigidbody: {}}
              - {name: High, at: [1, 2], Rigidbody: {}})");
        SceneObject& first = Find("Low");
        float lowest = first.Position().y;
        for (int frame = 0; frame < 150; ++frame, Frames()) lowest = std::min(lowest, first.Position().y);
        const bool isSwapped = first.Position().x > 0;
        sawSwap |= isSwapped;
        // Low stands half a unit below its goal: 2 - 0.5 = 1.5 if it took High's place, 0 - 0.5 =
        // -0.5 if it kept its own. High ends at the other of the two.
        EXPECT_FLOAT_EQ(first.Position().y, isSwapped ? 1.5f : -0.5f);
        EXPECT_FLOAT_EQ(Find("High").Position().y, isSwapped ? -0.5f : 1.5f);
        // It began the pass at 0, so it sank to -0.5 even on its way to 2.
        EXPECT_LT(lowest, -0.5f + 0.09f);
        EXPECT_EQ(first.Angle(), 180);
    }
    // Without a swap in any of the 12 plays, the harder half of the checks above would never have
    // run.
    EXPECT_TRUE(sawSwap);
}

TEST_F(MoversTest, AWalkerTurnsAtItsLineAndFacesBack) {
    Load(R"(objects:
      - name: Crab
        Rigidbody: {type: Kinematic}
        MoveLeftRight: {minSpeed: 2, minX: -1, isRandomPosition: false, isRandomDirection: false})");
    // At a speed of 2 it goes from 0 to its line at -1 in 0.5 s, and back to 1 in the second that
    // is left.
    Pass(1.5f);
    EXPECT_NEAR(Find("Crab").Position().x, 1, 0.1f);
    EXPECT_EQ(Find("Crab").LocalScale().x, -1);
}

TEST_F(MoversTest, ABeltsTreadRunsAtItsSurfacesSpeedAndTurnsWithIt) {
    // Four pictures to a repeat of 0.16, so each step is 0.04 of tread.
    Load(R"(objects:
      - use: Pieces/Rigs/Conveyor
        with: {speed: 1})");
    SceneObject& belt = Find("Conveyor");
    const auto picture = [&] { return belt.Get<SpriteRenderer>()->GetSprite().Name().back() - '0'; };
    struct Case {
        float speed;
        // Pictures count modulo 4, so a step of 3 is one picture back: from 0 to 3, from 3 to 2.
        int step;  // From one picture to the next.
    };
    for (const Case c : {Case{1, 1}, Case{-1, 3}, Case{0.4f, 1}, Case{-2.2f, 3}}) {
        belt.Get<SurfaceEffector>()->SetSpeed(c.speed);
        int steps = 0, last = picture();
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            if (picture() == last) continue;
            EXPECT_EQ(picture(), (last + c.step) % 4) << c.speed;
            last = picture();
            ++steps;
        }
        // The 60 frames make one second: 25 steps at speed 1, 10 at 0.4 and 55 at -2.2. The last
        // is still under one step a frame; a faster belt would skip pictures and fail the check on
        // their order.
        EXPECT_NEAR(steps, std::abs(c.speed) / 0.04f, 1.5f) << c.speed;
        EXPECT_EQ(Find("Arrow").Get<SpriteRenderer>()->FlipX(), c.speed < 0) << c.speed;
    }
}

TEST_F(MoversTest, AFishHoldsItsChargeInAPauseAndWaitsForTheNextStrandWhenItsOwnIsGone) {
    Load(R"(objects:
      - {use: Pieces/Fish/Fish, at: [-2, 2]}
      - {use: Udon/Prefabs/PlacedUdon, name: First, at: [1, 2], with: {type: Kinematic}}
      - {use: Udon/Prefabs/PlacedUdon, name: Second, at: [-2, 5], active: false, with: {type: Kinematic}})");
    SceneObject& fish = Find("Fish");
    Pass(1.7f);
    Time::SetScale(0);
    Pass(3);
    Time::SetScale(1);
    // Read before another frame runs, so this is where the fish stood through the pause. Three
    // frames later it must have moved on, but by less than 0.3, with no leap to make up for the
    // paused seconds.
    const Vec2 paused = fish.Position();
    Frames(3);
    EXPECT_GT(fish.Position().x, paused.x);
    EXPECT_LT(fish.Position().x, paused.x + 0.3f);

    // Second is still inactive, so the fish has no strand left to go for and must not move at all.
    DestroyNow(Find("First"));
    const Vec2 stopped = fish.Position();
    Pass(1);
    EXPECT_EQ(fish.Position(), stopped);

    Find("Second").SetActive(true);
    Pass(0.5f);
    EXPECT_GT(fish.Position().y, stopped.y + 0.5f);
}

// The cup drifts right at 0.5 a second, so after 4.8 s it is at 2.4 and the tip must be at -2.4,
// still near its first height. By 6.6 s it has been let go and has fallen below 1.
TEST_F(MoversTest, APinnedStrandMirrorsTheCupAndFallsAfterItsTime) {
    Load(R"(objects:
      - {name: Cup, at: [0, -30], Rigidbody: {type: Kinematic, velocity: [0.5, 0]}}
      - use: Pieces/CupFollowers/Anchor
      - {use: Udon/Prefabs/PlacedUdon, at: [0, 3]}
      - StageUdonRvWithCylinder: {anchorRigidBody: Anchor, cylinderRigid: Cup})");
    Pass(4.8f);
    EXPECT_NEAR(Find("Tip").Position().x, -2.4f, 0.1f);
    EXPECT_NEAR(Find("Tip").Position().y, 2.9f, 0.1f);
    Pass(1.8f);
    EXPECT_LT(Find("Tip").Position().y, 1);
}

}  // namespace
}  // namespace vermel
