/*
 * Lets knife throwers, a breakable cup and a gun play out in small scenes and checks what they
 * leave behind. Scene text is loaded, time runs on, and objects are then looked up by name or
 * type. The last test runs no time, as its error comes out of the load itself.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/hazards/broken_pipe.h"
#include "play/spawners/udon_shooter.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using Hazards = EngineTest;

TEST_F(Hazards, AKnifeBreaksTheCupAndEndsItsThrowersVolley) {
    Load(R"(objects:
  - use: Udon/Prefabs/Parts/CupPart
  - {use: Pieces/Hazards/Ninja, at: [0, 4], with: {min: 3, max: 3}})");
    Pass(8);
    EXPECT_LT(Find("CylinderBack").Position().x, -0.5f);
    EXPECT_GT(Find("CylinderFront").Position().x, 0.5f);
    // The halves fly off in their own pictures.
    EXPECT_EQ(Find("CylinderBack").Get<SpriteRenderer>()->GetSprite().Name(), "main_cylinder_1_1a");
    EXPECT_EQ(Find("CylinderFront").Get<SpriteRenderer>()->GetSprite().Name(), "main_cylinder_1_1b");
    EXPECT_FALSE(Find("Prize").IsActive());
}

// The throwers stand 30 units to either side of the cup, and the test calls the break itself once
// a frame has run.
TEST_F(Hazards, ABreakStopsOnlyTheFirstKnifeThrower) {
    Load(R"(objects:
  - use: Udon/Prefabs/Parts/CupPart
  - {use: Pieces/Hazards/Ninja, name: First, at: [-30, 4], with: {min: 2, max: 2}}
  - {use: Pieces/Hazards/Ninja, name: Second, at: [30, 4], with: {min: 2, max: 2}})");
    Frames(1);
    FindFirst<BrokenPipe>()->ActiveTween();
    Pass(8);
    EXPECT_FALSE(Find("First").FindChild("Prize")->IsActive());
    EXPECT_TRUE(Find("Second").FindChild("Prize")->IsActive());
}

TEST_F(Hazards, StrandsShotInQuickSuccessionAllGetTheirCollidersBack) {
    Load("objects: [{name: Gun, UdonShooter: {isNotOwnShot: true}, Stage23: {}}]");
    for (int shot = 0; shot < 2; ++shot) {
        Find<UdonShooter>("Gun").Shot();
        Pass(0.1f);
    }
    // This is 0.2 s after the first shot and 0.1 s after the second, with every collider still
    // off. By 0.5 s all must be on, so a later shot may not cancel the wait of an earlier one.
    const auto tips = FindAll<CircleCollider>();
    ASSERT_FALSE(tips.empty());
    for (const auto& tip : tips) EXPECT_FALSE(tip->IsEnabled());
    Pass(0.3f);
    for (const auto& tip : tips) EXPECT_TRUE(tip->IsEnabled());
}

TEST_F(Hazards, MoreKnivesThanLanesIsAnErrorInTheScene) {
    EXPECT_NO_THROW(Load("objects: [{SpawnKnifeLimit: {knifePrefaps: Pieces/Hazards/Kunai, quantity: 3}}]"));
    EXPECT_THROW(Load("objects: [{SpawnKnifeLimit: {knifePrefaps: Pieces/Hazards/Kunai, quantity: 4}}]"), Error);
}

}  // namespace
}  // namespace vermel
