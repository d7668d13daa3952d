/*
 * Drags the cup with simulated fingers and measures where it, its walls and its force field end
 * up. OpenCup loads the cup prefab with extra settings pasted in and lets a moment pass, so each
 * test starts from a cup at rest at (0, -3.5). Fingers move in pixels while positions are in world
 * units, and PIXELS_PER_UNIT converts between them. The cases cover following, limits, ownership
 * by one finger, collision layers, width, and the turning and delayed variants.
 */
#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/core/project.h"
#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "play/cup/udon_cylinder.h"
#include "play/hud/shop_hub.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

// 1334 pixels of screen span 12 world units, about 111 pixels to a unit. A step of 0.05 units is
// then about 5.6 pixels.
constexpr float PIXELS_PER_UNIT = 1334.f / 12;

class CupTest : public CustomLevelTest {
protected:
    void OpenCup(const std::string& settings = "") {
        Open("objects: [{use: Udon/Prefabs/Cup, at: [0, -3.5], " + settings + "}]");
        player->Pass(0.1f);
    }
    static Vec2 Cup() { return Find("UdonCylinder").Position(); }
    static Rect Walls() { return Find("Collider").Get<Collider>()->Bounds(); }
};

TEST_F(CupTest, ItKeepsUnderTheFingerWithoutJudderAlsoInSlowMotion) {
    // The second number is how many frames the cup may trail the finger. At 0.05 units a frame
    // that allows 0.15 units normally and 0.3 in slow motion.
    for (const auto& [item, framesBehind] : {std::pair(LevelPlay::Item::None, 3.f), {LevelPlay::Item::Slow, 6.f}}) {
        play.item = item;
        OpenCup();
        constexpr float STEP = 0.05f;
        player->Down({100, 300});
        player->Frame();
        float previous = 0;
        for (int frame = 1; frame <= 90; ++frame) {
            player->MoveTo({100 + float(frame) * STEP * PIXELS_PER_UNIT, 300});
            player->Frame();
            EXPECT_NEAR(Cup().x, float(frame) * STEP, framesBehind * STEP) << frame;
            // The first ten frames let the cup get up to speed. From then on each frame's move may
            // differ from the finger's by just a twentieth, 0.0025 units, so uneven steps fail
            // even when the distance to the finger is fine.
            if (frame > 10) {
                EXPECT_NEAR(Cup().x - previous, STEP, STEP / 20) << frame;
            }
            previous = Cup().x;
        }
    }
}

TEST_F(CupTest, BothDragModesKeepItInItsBand) {
    for (const char* mode : {"", "UdonCylinder: {shouldUpdateOldWay: true}"}) {
        OpenCup(mode);
        player->Down({200, 300});
        // The finger travels two units sideways and about 3.6 up. The cup follows the sideways
        // part in full but stops at -3, half a unit above its start. The later slide down stops it
        // at -4.5.
        player->Slide({200 + 2 * PIXELS_PER_UNIT, 700}, 1);
        player->Pass(0.2f);
        EXPECT_NEAR(Cup().x, 2, 0.15f) << mode;
        EXPECT_NEAR(Cup().y, -3, 0.02f) << mode;
        player->Slide({player->Finger()->x, 10}, 1);
        player->Pass(0.2f);
        EXPECT_NEAR(Cup().y, -4.5f, 0.02f) << mode;
    }
}

TEST_F(CupTest, OnlyTheOwningFingerMovesItAndACancelledOneLetsGo) {
    Open("objects: [{use: Udon/Prefabs/Cup, at: [0, -3.5], active: false}]");
    const auto drag = [&](long finger, float x) {
        Input::Drag(finger, {x, 300});
        player->Pass(0.1f);
    };
    // Down before the cup was there.
    Input::Press(1, {500, 300});
    player->Frame();
    // The inactive cup is fetched by its place, last but one among the root objects. A root object
    // added after it would shift that place.
    RootObjects().at(RootObjects().size() - 2)->SetActive(true);
    drag(1, 600);
    // Finger 2 is the first to go down while the cup is active, so it becomes the owner. Neither
    // finger 1, pressed too early, nor finger 3, pressed later, may move the cup.
    Input::Press(2, {100, 300});
    Input::Press(3, {100, 300});
    player->Frame();
    drag(3, 400);
    EXPECT_EQ(Cup().x, 0);

    Input::CancelAll();
    player->Frame();
    Input::Press(4, {100, 300});
    player->Frame();
    // 100 pixels are 0.9 units. The new finger can move the cup only if the cancelling released
    // finger 2.
    drag(4, 200);
    EXPECT_GT(Cup().x, 0.8f);
}

TEST_F(CupTest, GuidesOnTheStrandsOwnLayerHoldEveryStrandAndLetTheCupThrough) {
    OpenCup();
    const LayerMask felt = Project::Current().collisions.at(LayerNo::UDON_JOINT);
    // The mask holds one bit for each layer: shifting it right by the layer's number and keeping
    // the lowest bit tells whether the two layers touch.
    for (const int strand :
         {LayerNo::UDON, LayerNo::SOBA, LayerNo::UDON2, LayerNo::UDON3, LayerNo::UDON4, LayerNo::UDON5, LayerNo::UDON6})
        EXPECT_TRUE(felt >> strand & 1) << strand;
    for (const int other : {LayerNo::DEFAULT, LayerNo::CYLINDER, LayerNo::CUP_LID, LayerNo::PROP, LayerNo::UDON_JOINT})
        EXPECT_FALSE(felt >> other & 1) << other;
}

TEST_F(CupTest, TheBigItemAndTheHardModeChangeItsWidthAndKeepItsRim) {
    using enum CommonDefine::GameMode;
    using enum LevelPlay::Item;
    // The big item widens the cup by half and the hard mode narrows it to three quarters. Together
    // they multiply: 1.6 * 1.5 * 0.75 = 1.8.
    for (const auto& [mode, item, width] :
         {std::tuple(Normal, None, 1.6f), {Normal, Big, 2.4f}, {Hard, None, 1.2f}, {Hard, Big, 1.8f}}) {
        play.mode = mode;
        play.item = item;
        OpenCup();
        if (item == Big) ShopHub::OnUseBigItem.Raise();
        EXPECT_NEAR(Walls().Size().x, width, 0.05f);
        // The top of the walls stays at the height where the cup was put, so a change of width
        // must not raise or lower the rim.
        EXPECT_NEAR(Walls().max.y, -3.5f, 0.15f);
        EXPECT_EQ(FindFirst<AreaEffector>()->ForceMagnitude(), mode == Hard ? 0 : -50);
    }
}

TEST_F(CupTest, TheTurningCupStopsAtItsLimitAndAHeldCupWaits) {
    OpenCup("UdonCylinder: remove, UdonCylinderRotater: {}");
    player->Down({100, 300});
    // The slide is long enough to reach the limit of 30 degrees. The cup turns on the spot, so its
    // position has to stay exactly as it was.
    player->Slide({700, 300}, 1);
    player->Pass(0.1f);
    EXPECT_NEAR(Find("UdonCylinder").Angle(), -30, 0.01f);
    EXPECT_EQ(Cup(), Vec2(0, -3.5f));

    OpenCup("UdonCylinderHelper: {pauseTime: 1, factorMove: 0.5}");
    player->Down({100, 300});
    player->Slide({200, 300}, 0.5f);
    player->Pass(0.5f);
    EXPECT_EQ(Cup().x, 0);
    // Four units at a factor of 0.5 give 2. The 100 pixels moved during the pause must not be made
    // up afterwards, as they would add 0.45 and miss the tolerance.
    player->Slide({200 + 4 * PIXELS_PER_UNIT, 300}, 1);
    EXPECT_NEAR(Cup().x, 2, 0.15f);
}

}  // namespace
}  // namespace vermel
