/*
 * Scripts that change the whole scene, such as its light, camera, gravity or water, are run past
 * their turning points. The tests check the effect itself and then what it leaves behind, since
 * the camera and gravity are shared by everything in the scene.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using SceneEffectsTest = CustomLevelTest;

TEST_F(SceneEffectsTest, TheStrandDropsOnlyWithTheLightOffAndTheRoomStaysDark) {
    // The seed itself is the loop variable, so the same timings must hold for four different
    // seeds.
    for (play.setup.seed = 1; play.setup.seed <= 4; ++play.setup.seed) {
        Open(R"(objects:
          - Stage111: {lightSwitch: Cord, darkBack: Dark, udon: Udon}
          - name: Cord
          - {name: Dark, SpriteRenderer: {sprite: Pieces/Switches/Dark, color: "#ffffff00"}}
          - {use: Pieces/Bar, at: [0, -2], with: {length: 30}}
          - {use: Udon/Prefabs/PlacedUdon, with: {type: Kinematic}})");
        const auto tip = FindFirst<Udon>()->TopTip()->Get<Rigidbody>();
        player->Pass(5.9f);
        EXPECT_EQ(tip->Type(), BodyType::Kinematic);
        player->Pass(11);
        EXPECT_EQ(tip->Type(), BodyType::Dynamic);
        EXPECT_EQ(Find("Dark").Get<SpriteRenderer>()->GetColor().a, 1);
        EXPECT_NEAR(Find("Cord").Position().y, 0, 0.001f);
    }
}

TEST_F(SceneEffectsTest, TheCameraComesBackAfterEachShakeAndRestsOnceTheLevelIsOver) {
    Open("objects: [{StageAction: {listObjShake: [Flash]}}, {name: Flash}]");
    // The reference is taken once at the start, because the object is switched off and on while
    // the test runs.
    const Ref<SceneObject> flash = &Find("Flash");
    const auto farthestShake = [&](int frames) {
        float farthest = 0;
        while (frames-- > 0) {
            player->Frame();
            farthest = std::max(farthest, Length(Camera::Main()->Object().Position()));
        }
        return farthest;
    };
    EXPECT_EQ(farthestShake(50), 0);
    EXPECT_FALSE(flash->IsActive());
    EXPECT_GT(farthestShake(20), 0.1f);
    EXPECT_TRUE(flash->IsActive());

    GameManager::Instance()->SetPlayingGame(false);
    // Half a second lets a shake that is under way die out before the three seconds that must stay
    // still.
    player->Pass(0.5f);
    EXPECT_LT(farthestShake(180), 0.001f);
    EXPECT_FALSE(flash->IsActive());
}

TEST_F(SceneEffectsTest, ReversedGravityKeepsOneStrandAndIsPutBack) {
    Open(R"(objects:
      - {name: Ceiling, at: [0, 3], BoxCollider: {size: [14, 0.5], trigger: true}, Stage154: {}}
      - {use: Pieces/Bar, at: [0, -4], with: {length: 30}}
      - {repeat: 3, at: [$(3 * i - 3), 0], FixingUdonSpwan: {}})");
    const float usual = Physics::Gravity().y;
    player->Pass(0.3f);
    EXPECT_EQ(Physics::Gravity().y, -usual);
    EXPECT_EQ(FindAll<Udon>().size(), 3);

    // Usual gravity points down and is negative, so a positive value means it is still reversed.
    // If it were -10, the steps would be 10, then -50, then -10 again once the ceiling is switched
    // off.
    for (int frame = 0; frame < 180 && Physics::Gravity().y > 0; ++frame) player->Frame();
    EXPECT_FLOAT_EQ(Physics::Gravity().y, 5 * usual);
    EXPECT_EQ(FindAll<Udon>().size(), 1);

    Find("Ceiling").SetActive(false);
    EXPECT_EQ(Physics::Gravity().y, usual);
}

TEST_F(SceneEffectsTest, TheTideTurnsAtItsBoundsAndThenDrains) {
    Open("objects: [{Stage179Dorv: {water: Water}}, {name: Water, at: [0, -7]}]");
    // The times add up, so the looks are at 3, 7.5, 7.9 and 9 s. From -7 the water rises 4.5 in 3
    // s, and the 0.6 gained in 0.4 s is the same pace after the lower turn. Only the last mark,
    // during the drain, gets the wider tolerance.
    const struct { float seconds, height; } marks[] = {{3, -2.5f}, {4.5f, -7}, {0.4f, -6.4f}, {1.1f, -26.25f}};
    for (const auto [seconds, height] : marks) {
        player->Pass(seconds);
        EXPECT_NEAR(Find("Water").Position().y, height, height < -7 ? 0.8f : 0.2f);
    }
}

TEST_F(SceneEffectsTest, ThePinnedCupIgnoresDragsForThreeSeconds) {
    Open(R"(objects:
      - {use: Udon/Prefabs/Cup, at: [0, -3.5]}
      - {name: Water, Stage241Dorv: {water: ., cylinder: UdonCylinder}})");
    player->Pass(0.5f);
    // The pointer stays down throughout. The first slide ends at 2.5 s and the second starts at
    // 3.2 s, so one press is ignored at first and obeyed later.
    player->Down({200, 400});
    player->Slide({400, 400}, 2);
    EXPECT_NEAR(Find("UdonCylinder").Position().x, 0, 0.01f);
    player->Pass(0.7f);
    player->Slide({600, 400}, 1);
    EXPECT_GT(Find("UdonCylinder").Position().x, 1);
}

}  // namespace
}  // namespace vermel
