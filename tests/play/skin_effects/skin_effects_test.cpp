/*
 * Puts on one cup skin after another and checks the decorations and effects each one adds. Wear
 * saves the skin before loading the scene, since the cup is built from what is saved at that time.
 * Effects are recognised by the names of the objects they create, so most checks count objects
 * after letting some time pass. Put supplies falling bodies for the skin that reacts to being hit.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "play/cup/drag_object.h"
#include "save/user_data.h"
#include "support/saved_game_test.h"

namespace vermel {
namespace {

class SkinEffectsTest : public SavedGameTest {
protected:
    void Wear(int skin, const std::string& cup = "Cup") {
        UserData::SetSkinCylinder(skin);
        Load("objects: [{tag: MainCamera, Camera: {}}, {FallThroughCatcher: {}}, {use: Udon/Prefabs/" + cup + "}]");
        Frames(2);
    }

    static int Count(std::string_view name) {
        return int(std::ranges::count_if(AllObjects(), [name](const auto& object) { return object->Name() == name; }));
    }

    static void Put(Vec2 position) {
        const auto thing = SceneObject::Create("Thing");
        thing->SetPosition(position);
        thing->Add<Rigidbody>();
        thing->Add<CircleCollider>()->SetRadius(0.1f);
    }
};

TEST_F(SkinEffectsTest, DecorationsSitAtTheMouthOfTallAndCutCups) {
    for (const char* cup : {"Cup", "CutCup"}) {
        Wear(18, cup);
        ASSERT_EQ(Count("EyeLeft"), 1);
        // Both cups must give the same height, although one is cut.
        EXPECT_NEAR(FindObject("EyeLeft")->Position().y, -0.76f, 1e-4f) << cup;
    }
}

TEST_F(SkinEffectsTest, WaterSloshesBackWhenTheDragBeginsOrTurns) {
    Wear(16);
    const auto drag = FindFirst<DragObject>();
    // Five drags leave two sloshes: one facing -1 for the start towards positive x and one facing
    // 1 for the turn to -1. The faster drag, the zero and the return to 1 add none.
    for (const float x : {1.f, 2.f, 0.f, 1.f, -1.f}) drag->onDrag.Raise({x, 1});
    std::vector<float> sides;
    for (const auto& object : AllObjects())
        if (object->Name() == "Slosh") sides.push_back(object->LocalScale().x);
    EXPECT_EQ(sides, (std::vector{-1.f, 1.f}));
}

TEST_F(SkinEffectsTest, WaterTellsAFallFromAKnockAndSplashesTwiceASecondAtMost) {
    Wear(16);
    // Waiting longer than half a second keeps the limit on splashes from touching the first one.
    Pass(0.6f);
    Put({-0.92f, -1});
    Pass(0.1f);
    ASSERT_EQ(Count("Knock"), 1);
    EXPECT_LT(FindObject("Knock")->LocalScale().x, 0);
    // This body follows within half a second of the knock, so its fall makes no splash. The next
    // one comes 0.6 seconds after the knock and does.
    Put({0.3f, 0.05f});
    Pass(0.5f);
    EXPECT_EQ(Count("Plop"), 0);
    Put({-0.3f, 0.05f});
    Pass(0.1f);
    EXPECT_EQ(Count("Plop"), 1);
}

TEST_F(SkinEffectsTest, ShadowsFadeAwayAndDoNotPileUpInAPause) {
    Wear(15);
    Pass(3);
    const int shadows = Count("Shadow");
    EXPECT_NEAR(shadows, 4, 1);
    Time::SetScale(0);
    Pass(2);
    // At scale zero shadows are neither added nor faded, so the count must match exactly.
    EXPECT_EQ(Count("Shadow"), shadows);
}

TEST_F(SkinEffectsTest, TheCatBlinksAndGlancesInSlowMotionAndItsEyesComeBack) {
    Time::SetScale(0.4f);
    Wear(18);
    const auto pupil = FindObject("PupilLeft");
    const float rest = pupil->LocalPosition().x;
    int acts = 0, blinks = 0;
    bool wasActing = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frames();
        // A hidden pupil is a blink and a pupil away from its resting place is a glance. Acts are
        // counted at their first frame only, so a long one counts once, and the eyes must return
        // to rest before another can be counted.
        const bool isActing = !pupil->IsActive() || std::abs(pupil->LocalPosition().x - rest) > 1e-4f;
        if (isActing && !wasActing) ++acts, blinks += !pupil->IsActive();
        wasActing = isActing;
    }
    EXPECT_NEAR(acts, 13, 2);
    EXPECT_GT(blinks, 0);
    // Fewer blinks than acts means that at least one act was a glance.
    EXPECT_LT(blinks, acts);
}

TEST_F(SkinEffectsTest, LightsRunAndThenRest) {
    Wear(12);
    // The lights are running at 0.3 seconds, gone at 1.3 and back by 3.6, which shows a run, a
    // rest and the next run.
    Pass(0.3f);
    EXPECT_NEAR(Count("Light"), 4, 1);
    Pass(1);
    EXPECT_EQ(Count("Light"), 0);
    Pass(2.3f);
    EXPECT_GT(Count("Light"), 0);
}

TEST_F(SkinEffectsTest, OnlyTheSheddingSkinsParticlesEndOnCollision) {
    for (const int skin : {13, 14, 16, 17}) {
        Wear(skin);
        // Skin 16 is the exception: its particles pass through things, while those of the other
        // three collide.
        EXPECT_EQ(FindFirst<ParticleSystem>()->Collides(), skin != 16) << skin;
    }
}

}  // namespace
}  // namespace vermel
