/*
 * Each level sets a strand or a cup against one script, and most tests wait for a condition rather
 * than a fixed time. The tips are looked up again for every check, because scripts may remove some
 * of them. Order matters within a test: each wait starts from the state the last one left.
 */
#include "common/time_extension.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

/// Level scripts that act on a strand, or on time, when something touches them.
class StrandTricksTest : public CustomLevelTest {
protected:
    void Run(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) player->Frame();
    }

    template <class Condition>
    bool RunUntil(Condition isMet) {
        // The condition is tested before the first frame and again after the last, so it may
        // already hold at the start. The limit of 600 frames, 10 s, makes a condition that is
        // never met fail instead of hang.
        for (int frame = 0; frame < 600 && !isMet(); ++frame) player->Frame();
        return isMet();
    }

    // A strand must exist, since the first one found is used without a check.
    static std::vector<Ref<Rigidbody>> Tips() { return FindFirst<Udon>()->Object().GetAllInChildren<Rigidbody>(); }
};

TEST_F(StrandTricksTest, CandleBurnsItsNumberOfTipsAndOnlyThenDropsTheRest) {
    Open(R"(objects:
  - {use: Udon/Prefabs/Cup, at: [0, -3.5]}
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 2], with: {type: Kinematic, path: [[0, 0], [0, 1.4]]}}
  - {use: Pieces/Lines/CreepingFlame, active: false, at: [0, 1.85]}
  - StageCandle: {firePrefaps: CreepingFlame, minDelete: 3, maxDelete: 3})");
    ASSERT_TRUE(RunUntil([] { return Tips().back()->Type() == BodyType::Dynamic; }));
    // The strand of length 1.4 has 14 tips, and burning exactly 3 leaves 11 at the moment the rest
    // drop.
    EXPECT_EQ(Tips().size(), 11u);
    Run(1.5f);
    EXPECT_EQ(Outcome(), true);
}

TEST_F(StrandTricksTest, RewindTakesTheStrandBackUpAndLetsItFallAgain) {
    Open(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 6]}
  - Rigidbody: {type: Kinematic}
    StageRewind: {rewindMark: Sign, triggerRecord: A, triggerRewind: B, triggerNormal: C, activeObj: Extra}
    children:
      - {name: A, at: [0, 4.2], BoxCollider: {size: [9, 0.5], trigger: true}}
      - {name: B, at: [0, -3], BoxCollider: {size: [9, 0.5], trigger: true}}
      - {name: C, at: [0, 5.5], BoxCollider: {size: [9, 0.5], trigger: true}}
      - {name: Sign}
      - {name: Extra})");
    // At -2 the last tip is still above the lower trigger, whose top edge is at -2.75, so this
    // catches the strand before it is taken back.
    ASSERT_TRUE(RunUntil([] { return bool(FindObject("Sign")) && Tips().back()->Position().y < -2; }));
    EXPECT_FALSE(FindObject("Extra"));
    ASSERT_TRUE(RunUntil([] { return bool(FindObject("Extra")); }));
    EXPECT_GT(Tips().front()->Position().y, 5);
    ASSERT_TRUE(RunUntil([] { return Outcome().has_value(); }));
    EXPECT_FALSE(FindObject("Sign"));
}

TEST_F(StrandTricksTest, FastForwardMultipliesTheTimeScaleOnlyUntilTheEnd) {
    for (const bool endsFirst : {false, true}) {
        Open(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 5]}
  - {name: Sign, BuoyancyEffector: {}}
  - {at: [0, 2], BoxCollider: {size: [9, 1], trigger: true}, StageFastForward: {fastFowardMark: Sign, waterEffector: Sign}})");
        Run(0.1f);
        TimeExtension::SetTimeScale(0.5f);
        if (endsFirst) GameManager::Instance()->GameEnd(false);
        ASSERT_TRUE(RunUntil([] { return Tips().back()->Position().y < 1; }));
        // The script multiplies the scale that is already set: 0.5 becomes 0.75. If the level has
        // ended first, passing the trigger must leave the scale at 1.
        EXPECT_FLOAT_EQ(Time::Scale(), endsFirst ? 1 : 0.75f);
        GameManager::Instance()->GameEnd(false);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
    }
}

TEST_F(StrandTricksTest, BatStrikesOnceForAllTipsAndThenTheOtherWay) {
    Open(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [-0.7, 1], with: {path: [[0, 0], [1.4, 0]]}}
  - {BoxCollider: {size: [20, 0.5], trigger: true}, Stage211: {}})");
    // Known mass and no drag make the speed predictable, and nothing slows the strand between
    // strikes.
    for (const auto& tip : Tips()) tip->SetGravityScale(1), tip->SetDrag(0), tip->SetMass(0.8f);
    const auto speed = [] {
        float sum = 0;
        for (const auto& tip : Tips()) sum += tip->Velocity().x;
        return sum / float(Tips().size());
    };
    ASSERT_TRUE(RunUntil([&] { return std::abs(speed()) > 1; }));
    Run(0.3f);
    // The speed is checked 0.3 s after the strike, so a second hit by other tips would show. The
    // later strike is equal and opposite, which brings the mean back to about 0.
    EXPECT_NEAR(speed(), -3.79f, 0.05f);
    EXPECT_TRUE(RunUntil([&] { return std::abs(speed()) < 0.05f; }));
}

TEST_F(StrandTricksTest, PressedSwitchLosesTheLevelAfterFiveSeconds) {
    Open(R"(objects:
  - {use: Udon/Prefabs/Cup, at: [0, -3.5]}
  - {name: Bar, Rigidbody: {gravityScale: 0}, StageBarFlCylinder: {rigidBar: .}}
  - name: Switch
    children: [{at: [0.85, -4], BoxCollider: {size: [0.2, 0.5]}, StageBarFlCylinder_Switch: {stageManager: Bar}}])");
    // The two looks, at 4.8 and 5.2 s, enclose the moment of the loss.
    Run(4.8f);
    EXPECT_FALSE(FindObject("Switch"));
    EXPECT_NEAR(Find("Bar").Angle(), 10, 0.1f);
    EXPECT_EQ(Outcome(), std::nullopt);
    Run(0.4f);
    EXPECT_EQ(Outcome(), false);
}

}  // namespace
}  // namespace vermel
