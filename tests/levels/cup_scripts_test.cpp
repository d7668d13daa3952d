/*
 * Levels with a single script at work are opened, run for a set time and then compared with an
 * earlier state or a known value. Where a script acts after a delay, the test looks once before
 * that moment and once after it, so both too early and too late fail.
 */
#include "engine/render/sprite_renderer.h"
#include "play/cup/udon_cylinder.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using CupScriptsTest = CustomLevelTest;

bool IsShown(const Udon& strand) {
    return strand.TopTip()->Get<SpriteRenderer>()->IsEnabled();
}

TEST_F(CupScriptsTest, BlinkingIgnoresALoneStrandAndThenKeepsTheOneShowing) {
    Open(R"(objects:
      - {Stage80: {}, BoxCollider: {size: [9, 0.2], trigger: true}}
      - {use: Udon/Prefabs/PlacedUdon, name: Early, at: [-1, 0.5], with: {type: Kinematic}}
      - {at: [1, 2.2], UdonSpawn: {spawnDelayMin: 0.5, spawnDelayMax: 0.5}})");
    player->Pass(1);
    const auto strands = FindAll<Udon>();
    ASSERT_EQ(strands.size(), 2u);

    Ref<Udon> showing;
    // The loop ends once either reference turns empty, or after 300 frames. The visible strand is
    // noted before each frame runs, so at the end it is the one that showed last while both
    // existed, and it must be the survivor.
    for (int frame = 0; frame < 300 && strands[0] && strands[1]; ++frame) {
        ASSERT_NE(IsShown(*strands[0]), IsShown(*strands[1]));
        showing = strands[IsShown(*strands[0]) ? 0 : 1];
        player->Frame();
    }
    EXPECT_EQ(FindAll<Udon>().size(), 1u);
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->TopTip()->Get<Rigidbody>()->GravityScale(), 9);
}

TEST_F(CupScriptsTest, SwappedStrandsTradeRolesAndLooks) {
    Open(R"(objects:
      - Stage91Comp: {udonSpawnLeft: Left, udonSpawnRight: Right, waitTime: 0.5, smokeTemplate: Puff,
                      fakeUdon: Udon/Sprite/ball_2_big, fakeUdonHalf: Udon/Sprite/ball_2_half}
      - {name: Puff}
      - {name: Left, at: [-2, 20], UdonSpawn: {}}
      - {name: Right, at: [2, 20], UdonSpawn: {}})");
    player->Pass(0.3f);
    const auto strands = FindAll<Udon>();
    ASSERT_EQ(strands.size(), 2u);
    const auto look = [](Ref<Udon> strand) {
        const auto tip = strand->TopTip();
        return std::tuple(strand->IsFake(), tip->Get<SpriteRenderer>()->GetSprite().Name(), tip->LocalScale().x);
    };
    const auto left = look(strands[0]), right = look(strands[1]);
    // If both looked alike, the checks after the swap would pass without any swap. The first look
    // is at 0.3 s, the second at 0.7 s, on either side of the 0.5 s wait.
    ASSERT_NE(left, right);

    player->Pass(0.4f);
    EXPECT_EQ(look(strands[0]), right);
    EXPECT_EQ(look(strands[1]), left);
}

TEST_F(CupScriptsTest, TheHammeredCupCanBeDraggedOnlyOnceItLeans) {
    // Equal minimum and maximum angles leave -20 as the only lean that can be drawn, so the final
    // angle can be checked exactly.
    Open(R"(objects:
      - {use: Udon/Prefabs/Cup, at: [0, -3.5]}
      - {name: Hammer, Rigidbody: {type: Kinematic}}
      - Stage120: {udonCylinder: UdonCylinder, cylinder: UdonCylinder, hammer: Hammer,
                   minCylinderAngle: -20, maxCylidnerAngle: -20})");
    const auto cup = FindFirst<UdonCylinder>();
    player->Pass(1.7f);
    EXPECT_FALSE(cup->IsEnabled());
    player->Pass(1);
    EXPECT_TRUE(cup->IsEnabled());
    EXPECT_NEAR(cup->Object().Angle(), -20, 0.5f);
    EXPECT_TRUE(cup->Get<Rigidbody>()->GetConstraints().freezeRotation);
    EXPECT_NEAR(Find("Hammer").Angle(), 0, 0.5f);
}

TEST_F(CupScriptsTest, ATweenedCupKeepsItsRimHeightWhenEnlarged) {
    Open(R"(objects:
      - use: Udon/Prefabs/Cup
        at: [0, -3.5]
        override:
          Normal:
            PositionTween: {from: [-1, -3], to: [1, -3], style: PingPong}
            AdjustPosAfterScaleUpUdonCylinder: {tweenPosition: .})");
    player->Pass(0.2f);
    // The tween runs level at y -3 from x -1 to 1 and is under way when the cup grows, so a wrong
    // height afterwards would come from the growth.
    FindFirst<UdonCylinder>()->ScaleUpTranform();
    player->Pass(0.5f);
    EXPECT_NEAR(Find("Collider").Position().y, -3.5f, 0.2f);
}

}  // namespace
}  // namespace vermel
