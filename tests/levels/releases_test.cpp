/*
 * These tests cover scripts that hold something back and let it go at a set moment or after a
 * drag. Most check that nothing has been released just before that moment and that the right part
 * is free after it. Being free is read from the physics: a body turned dynamic, a joint that is
 * gone, a collider switched on or a changed gravity scale.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "play/hud/shop_hub.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

class ReleaseTest : public CustomLevelTest {
protected:
    // The first body found on the object or below it answers for the whole, so a strand is judged
    // by a single tip. The object must exist and have a body.
    static bool IsFree(std::string_view name) {
        return Find(name).GetInChildren<Rigidbody>()->Type() == BodyType::Dynamic;
    }

    void Drag() {
        player->Down({375, 400});
        // The press gets a frame of its own before the pointer moves 100 to the right, so pressing
        // and dragging are seen as separate steps.
        player->Frame();
        player->Slide({475, 400}, 0.1f);
        player->Up();
    }
};

TEST_F(ReleaseTest, TheHeapWaitsForTheFirstDragEvenIfItStartsBeforeTheCup) {
    Open(R"(objects:
  - Stage5BarOverlap: {udon: Strand, listRigidActive: [Stick]}
  - {name: Stick, at: [2, 3], Rigidbody: {}}
  - {use: Udon/Prefabs/PlacedUdon, name: Strand, at: [0, 4]}
  - {use: Udon/Prefabs/Cup, at: [0, -3.5]})");
    player->Pass(1);
    EXPECT_FALSE(IsFree("Stick") || IsFree("Strand"));
    Drag();
    EXPECT_TRUE(IsFree("Stick") && IsFree("Strand"));
}

TEST_F(ReleaseTest, TheCapGrowsDownwardOnceAndItsSpringTearsOnlyAfterADrag) {
    Open(R"(objects:
  - {name: Hook, at: [0, 3], Rigidbody: {type: Static}, SpringJoint: {connectedBody: Cap, frequency: 5}, Stage97: {capRigid: Cap}}
  - {name: Cap, SpriteRenderer: {sprite: Pieces/Releases/Cap}, Rigidbody: {mass: 5000}})");
    player->Pass(0.5f);
    const auto bounds = [] { return Find("Cap").Get<Renderer>()->Bounds(); };
    const Rect before = bounds();
    // The event is raised twice to show that only the first one counts: the height must end at 1.5
    // times the old one, not 2.25 times. As the top edge stays put, the bottom moves down by half
    // the old height.
    ShopHub::OnUseBigItem.Raise();
    ShopHub::OnUseBigItem.Raise();
    player->Pass(0.5f);
    EXPECT_NEAR(bounds().max.y, before.max.y, 1e-3);
    EXPECT_NEAR(bounds().Size().y, 1.5f * before.Size().y, 1e-3);
    EXPECT_TRUE(Find("Hook").Get<SpringJoint>());

    Drag();
    player->Pass(1);
    EXPECT_FALSE(Find("Hook").Get<SpringJoint>());
}

TEST_F(ReleaseTest, TheClockStopsAndDropsExactlyOneHand) {
    Open(R"(objects:
  - {Stage115: {udonMins: Minutes, udonHours: Hours, frame: .}, SpriteRenderer: {sprite: Pieces/Releases/Clock}}
  - {use: Udon/Prefabs/PlacedUdon, name: Minutes, at: [-2, 40]}
  - {use: Udon/Prefabs/PlacedUdon, name: Hours, at: [2, 40]})");
    player->Pass(7.9f);
    EXPECT_FALSE(IsFree("Minutes") || IsFree("Hours"));
    player->Pass(0.9f);
    // Either hand may be the one that falls, so the test only asks that the two answers differ,
    // which rules out both and neither.
    EXPECT_NE(IsFree("Minutes"), IsFree("Hours"));
    const float stoppedAt = Find("Hours").Angle();
    // Angles are not wrapped to one turn here: -1143 is three full turns and 63 degrees more. The
    // factor of 12 between the hands can only be checked on such running angles.
    EXPECT_NEAR(stoppedAt, -1143, 30);
    EXPECT_NEAR(Find("Minutes").Angle(), 12 * stoppedAt, 1);
    player->Pass(0.3f);
    EXPECT_EQ(Find("Hours").Angle(), stoppedAt);
}

TEST_F(ReleaseTest, TheDrawbridgeHoldsAStrandThatComesLate) {
    Open(R"(objects:
  - StageBigUdonAndBarRotate: {barLeft: ., barRight: .}
  - {at: [0, 5], UdonSpawn: {spawnDelayMin: 0.5, spawnDelayMax: 0.5}})");
    player->Pass(1.45f);
    EXPECT_GT(FindFirst<Udon>()->TopTip()->Position().y, 3.5f);
    player->Pass(2.4f);
    // This passes if the strand is gone or if it has merely lost its joint. The first lookup
    // guards the second, which would otherwise go through an empty reference.
    EXPECT_FALSE(FindFirst<Udon>() && FindFirst<Udon>()->TopTip()->Get<DistanceJoint>());
}

TEST_F(ReleaseTest, TheJammedConveyorTipsTheLeadingBunAndStandsStill) {
    Open(R"(objects:
  - use: Pieces/Releases/BunLine
    Stage158: {box: Box, hotdogs: [Bun0, Bun1], shooter: Filling}
    children: [{name: Filling, at: [0, -5], UdonShooter: {isNotOwnShot: true, isFake: true}}])");
    player->Pass(16);
    EXPECT_NEAR(Find("Bun0").Position().x, -2.2f, 0.1f);
    // DeltaAngle compares around the circle, so 315 degrees would pass as -45 too. The second bun,
    // 8 units behind, must not have turned at all.
    EXPECT_NEAR(DeltaAngle(0, Find("Bun0").Angle()), -45, 0.1f);
    EXPECT_NEAR(Find("Bun1").Position().x, 5.8f, 0.1f);
    EXPECT_EQ(Find("Bun1").Angle(), 0);
}

TEST_F(ReleaseTest, TheBunMachinesShooterShootsAsEveryShooterDoes) {
    const auto tipsFeel = [](SceneObject& strand) { return strand.GetInChildren<CircleCollider>()->IsEnabled(); };
    for (const std::string kind : {"UdonShooter", "UdonShooterStage157"}) {
        for (const std::string twoStage : {"false", "true"}) {
            Open("objects: [{name: Gun, " + kind +
                 ": {isNotOwnShot: true, isFake: true, isMixedTrue: true, trueNoMin: 1, trueNoMax: 2, angle: 180, "
                 "addForcePower: [7000, 0], shouldDeactiveCollider: " +
                 twoStage + "}, Stage23: {}}]");
            Destroy(Find("GameOverLine"));
            player->Pass(0.1f);
            EXPECT_FALSE(FindFirst<Udon>()) << kind;  // It fires only when told to.
            std::vector<bool> real;
            for (int shot = 0; shot < 3; ++shot) {
                // Both kinds of shooter are reached through UdonSpawn, so the same call drives
                // them. With trueNoMin 1 and trueNoMax 2 the real shot is number 1 counted from 0,
                // which gives false, true, false.
                const auto strand = Find("Gun").Get<UdonSpawn>()->CreateUdon();
                // A shooter of decoys hands nothing over, not even its one real shot.
                EXPECT_TRUE(tipsFeel(*strand)) << kind;
                real.push_back(!strand->Get<Udon>()->IsFake());
                player->Pass(0.1f);
                float speed = 0;
                // Dividing by a fixed 14 gives the mean speed of a strand of 14 tips, so one with
                // missing tips would fall short of 9.2.
                for (const auto& tip : strand->GetAllInChildren<Rigidbody>()) speed += tip->Velocity().x / 14;
                EXPECT_NEAR(speed, 9.2f, 0.4f) << kind << " " << twoStage;
            }
            EXPECT_EQ(real, (std::vector{false, true, false})) << kind;
        }
        Open("objects: [{name: Gun, " + kind + ": {isNotOwnShot: true}, Stage23: {}}]");
        player->Pass(0.1f);
        const auto strand = Find("Gun").Get<UdonSpawn>()->CreateUdon();
        // Without isFake the shooter does hand its strand over: the tip's collider is off at first
        // and comes on within 0.3 s.
        EXPECT_FALSE(tipsFeel(*strand)) << kind;
        player->Pass(0.3f);
        EXPECT_TRUE(tipsFeel(*strand)) << kind;
    }
}

TEST_F(ReleaseTest, TheMouthStopsTheStrandsAndDropsTheLastFourteenTipsOfOne) {
    for (int play = 0; play < 3; ++play) {
        Open(R"(objects:
  - name: Mouth
    BoxCollider: {size: [8, 0.5], offset: [0, 4.35], trigger: true}
    StageVermelEat: {listUdonController: [Bowl0, Bowl1, Bowl2], listMock: [Tongue0, Tongue1, Tongue2]}
  - name: "Bowl${i}"
    repeat: 3
    at: [$(2.3 * (i - 1)), 3.15]
    children: [{use: Udon/Prefabs/PlacedUdon, with: {path: [[0, 0], [0, -1.42]]}}]
  - {name: "Tongue${i}", repeat: 3, Rigidbody: {type: Kinematic}})");
        std::vector<std::vector<float>> fallings;
        // Each call refills the shared lists with the gravity scales of the tips, one list per
        // bowl, and returns how many are 3 in all. Iterators into the lists are valid only until
        // the next call.
        const auto falling = [&fallings] {
            fallings.clear();
            int count = 0;
            for (const char* bowl : {"Bowl0", "Bowl1", "Bowl2"}) {
                auto& scales = fallings.emplace_back();
                for (const auto& tip : Find(bowl).GetAllInChildren<Rigidbody>()) scales.push_back(tip->GravityScale());
                count += int(std::ranges::count(scales, 3.f));
            }
            return count;
        };
        player->Pass(8);
        EXPECT_EQ(falling(), 14) << play;
        const auto bitten = std::ranges::find_if(fallings, [](const auto& s) { return std::ranges::count(s, 3.f); });
        ASSERT_NE(bitten, fallings.end());
        // The total is 14, so if the last 14 tips of this strand all have scale 3, no other strand
        // can have any. The subtraction is unsigned and needs at least 14 tips.
        const std::size_t tail = bitten->size() - 14;
        for (std::size_t j = 0; j < bitten->size(); ++j) EXPECT_EQ((*bitten)[j] == 3, j >= tail) << j;
        for (const char* tongue : {"Tongue0", "Tongue1", "Tongue2"})
            EXPECT_EQ(Find(tongue).Get<Rigidbody>()->Velocity(), Vec2()) << tongue;
    }
}

}  // namespace
}  // namespace vermel
