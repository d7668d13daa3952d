/*
 * Runs the pieces that carry, hold or aim at strands of udon in small scenes and checks when they
 * let go. Most tests load a scene, spawn strands through Spawn or CreateUdon, let time pass and
 * then look at parents, joints or velocities. A strand counts as carried while a Ballon is among
 * its parents, and a Ref turns false once its object is destroyed, which is how the tests see that
 * a balloon has burst.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "gimmicks/balloons/ballon_udon_spawn.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"
#include "gimmicks/carriers/hot_dog.h"
#include "gimmicks/carriers/snot_udon_controller.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

class CarriersTest : public EngineTest {
protected:
    static Ref<SceneObject> Spawn(std::string_view spawner) { return Find<UdonSpawn>(spawner).CreateUdon(); }
    static bool IsCarried(const SceneObject& strand) { return bool(strand.GetInParents<Ballon>()); }
};

TEST_F(CarriersTest, ABalloonTurnsBackBeyondItsLineAndBurstsOnlyInsideItsBand) {
    Load(R"(objects:
      - name: Spawner
        at: [2, 0]
        BallonUdonSpawn: {velocity: [1, 1], crosscutLine: 1, burstHeightMin: 1, burstBorderX: -0.5})");
    // The balloon is the strand's parent, so it has to be fetched now, before a burst separates
    // them.
    const auto strand = Spawn("Spawner");
    const auto ballon = strand->Parent();

    Frames(100);
    // The balloon started at 1 to the right and is now near the turning point, so the reversal is
    // gradual.
    EXPECT_NEAR(ballon->Get<Rigidbody>()->Velocity().x, 0, 0.02f);
    Frames(150);
    EXPECT_FLOAT_EQ(ballon->Get<Rigidbody>()->Velocity().x, -1);
    EXPECT_TRUE(IsCarried(*strand)) << "high enough, but beside the band";

    // Another second of drifting left takes the balloon past burstBorderX.
    Pass(1);
    EXPECT_FALSE(ballon);
    // The strand rose with the balloon; a clear downward speed shows that it now falls freely.
    EXPECT_LT(strand->Get<Udon>()->TopTip()->Get<Rigidbody>()->Velocity().y, -1);
}

TEST_F(CarriersTest, ABalloonThatLetGoNeverBursts) {
    // The burst height lies below the spawner and the border to its right, so the place alone
    // would allow a burst at once.
    Load("objects: [{name: Spawner, BallonUdonSpawn: {burstHeightMin: -1, burstHeightMax: -1, burstBorderX: 1}}]");
    const auto ballon = Spawn("Spawner")->Parent()->Get<Ballon>();
    ballon->DisconnectUdon();
    ballon->BallonExplosive();
    // A burst balloon is gone after a frame and 0.1 s in the next test, so 0.3 s is long enough to
    // tell.
    Pass(0.3f);
    EXPECT_TRUE(ballon);
}

TEST_F(CarriersTest, ABurstsShredsGoWithTheirBalloon) {
    Load("objects: [{name: Spawner, BallonUdonSpawn: {}}]");
    const auto ballon = Spawn("Spawner")->Parent()->Get<Ballon>();
    ballon->BallonExplosive();
    Frames(1);
    const auto shreds = FindAll<ParticleSystem>();
    ASSERT_FALSE(shreds.empty());
    // As children of the balloon, the shreds are destroyed along with it and cannot outlive it.
    for (const auto& effect : shreds) EXPECT_TRUE(effect->Object().GetInParents<Ballon>());
    Pass(0.1f);
    EXPECT_FALSE(ballon);
    EXPECT_THAT(FindAll<ParticleSystem>(), testing::IsEmpty());
}

TEST_F(CarriersTest, EachGroupFreesExactlyOneStrand) {
    // Every group makes four strands, the last one from two hippos with a left and a right spawner
    // each, so three still carried means exactly one freed.
    for (const char* group : {
             R"(objects:
              - BallonUdonSpawnSettter: {isSettingBurst: true}
                children: [{repeat: 4, at: [$i, 1], BallonUdonSpawn: {burstBorderX: 9}}])",
             R"(objects:
              - RandomSeparateUdon: {spawns: [S0, S1, S2, S3], minDelay: 1}
                children: [{repeat: 4, name: "S${i}", at: [$i, 1], FixingUdonSpwan: {}}])",
             R"(objects:
              - SnotUdonControllerSetter: {snotUdonControllerList: [H0, H1], moveNumMin: 2}
                children: [{repeat: 2, use: Pieces/Carriers/Hippo, name: "H${i}", at: [$(5 * i), 0]}])"}) {
        Load(group);
        for (const auto& spawner : FindAll<UdonSpawn>()) spawner->CreateUdon();
        Pass(3);
        EXPECT_EQ(std::ranges::count_if(FindAll<Udon>(), [](const auto& udon) { return IsCarried(udon->Object()); }), 3)
            << group;
    }
}

TEST_F(CarriersTest, ANoseWaitsForBothBalloonsSinksThenSeeSawsFromSideToSideAsOftenAsDrawn) {
    using enum SnotUdonController::MoveState;
    for (const int moves : {0, 1, 3}) {
        // Doubled braces come out as single ones, and {0} puts the same number into both limits,
        // which takes the chance out of the draw.
        Load(fmt::format("objects: [{{use: Pieces/Carriers/Hippo, with: {{movesMin: {0}, movesMax: {0}}}}}]", moves));
        const auto& nose = Find<SnotUdonController>("Hippo");
        Find<UdonSpawn>("Left").CreateUdon();
        Pass(0.5f);
        EXPECT_EQ(nose.State(), None) << "one balloon is still to come";
        Find<UdonSpawn>("Right").CreateUdon();

        std::vector<SnotUdonController::MoveState> states;
        for (int frame = 0; frame < 600 && nose.State() != Fall; ++frame) {
            Frames();
            // Keeps changes of state only, so the list does not depend on how many frames each
            // state lasts.
            if (nose.State() != None && (states.empty() || states.back() != nose.State()))
                states.push_back(nose.State());
        }
        ASSERT_GE(states.size(), 2u) << moves;
        EXPECT_EQ(states.front(), DownBoth) << moves;
        EXPECT_EQ(states.back(), Fall) << moves;
        const auto seeSaw = std::vector(states.begin() + 1, states.end() - 1);
        // The first side is left open, so it is read from the result; the sides after it must
        // alternate.
        const bool leftFirst = seeSaw.front() == WaitDownLeft;
        std::vector<SnotUdonController::MoveState> expected;
        // A draw of 0 still makes one move. Three moves starting left give left, right, left, each
        // a wait followed by a descent.
        for (int move = 0; move < std::max(moves, 1); ++move) {
            const bool isLeft = leftFirst == (move % 2 == 0);
            expected.insert(expected.end(), {isLeft ? WaitDownLeft : WaitDownRight, isLeft ? DownLeft : DownRight});
        }
        EXPECT_EQ(seeSaw, expected) << moves;
    }
}

TEST_F(CarriersTest, AHamburgerLetsGoOnceTheCupsCreepAddsUp) {
    Load(R"(objects:
      - {name: Cup, at: [0, -9], Rigidbody: {type: Kinematic, velocity: [0.05, 0]}}
      - {use: Pieces/Carriers/Hamburger, Hamburger: {udonCylinderBody: Cup}})");
    const auto strand = Spawn("Noodle");
    // At 0.05 a second the cup has moved 0.0075 by now and 0.015 after the next step. Each frame's
    // share is tiny, so the hamburger has to add them up.
    Pass(0.15f);
    EXPECT_TRUE(IsCarried(*strand));
    Pass(0.15f);
    EXPECT_FALSE(IsCarried(*strand));
}

TEST_F(CarriersTest, ABunHoldsOneStrandAndIsReadyAgainOnceEmptied) {
    Load("objects: [{use: Pieces/Carriers/HotDog}, {name: Spawner, at: [-0.7, 1], UdonSpawn: {angle: 0}}]");
    // Spawns a new strand above the bun; a fixed joint on its top tip after half a second means
    // that the bun has caught it.
    const auto isGrabbed = [this] {
        const auto strand = Spawn("Spawner");
        Pass(0.5f);
        return bool(strand->Get<Udon>()->TopTip()->Get<FixedJoint>());
    };
    HotDog& bun = Find<HotDog>("HotDog");
    EXPECT_TRUE(isGrabbed());
    bun.Rotate();
    Pass(1.5f);
    EXPECT_FALSE(bun.Object().GetInChildren<Udon>());
    // The turn has dropped the strand, but the bun takes no other until DeleteUdon has emptied it.
    EXPECT_FALSE(isGrabbed());
    Pass(1);
    bun.DeleteUdon();
    EXPECT_TRUE(isGrabbed());
}

TEST_F(CarriersTest, OnlyOneEggAfterTheTimeIsUpHoldsARealStrandWhateverTheOrderInTheFile) {
    // The manager is listed before the eggs it names, so its references must be resolved after the
    // whole file has been read.
    Load(R"(objects:
      - {name: Camera, Camera: {}}
      - {name: Hatch, UdonShooterEvent: {isNotOwnShot: true}}
      - BigEggManager: {leftBigEgg: Left, rightBigEgg: Right, udonShooterEvent: Hatch, dartManager: Blowpipe}
      - {use: Pieces/Eggs/Crab, at: [2, 0]}
      - {use: Pieces/Eggs/ThrownEgg, name: Left, at: [-5, 4]}
      - {use: Pieces/Eggs/ThrownEgg, name: Right, at: [5, 2]})");
    int decoys = 0, real = 0;
    // Counts every strand spawned from here on and destroys it at once, so the strands do not pile
    // up during the 32 seconds.
    UdonSpawn::OnUdonSpawn.Add(&Find("Hatch"), [&](Ref<SceneObject> strand) {
        ++(strand->Get<Udon>()->IsFake() ? decoys : real);
        Destroy(strand);
    });
    // Stops just short of 20 seconds; until then the eggs may hold decoys only.
    Pass(19.9f);
    EXPECT_GT(decoys, 0);
    EXPECT_EQ(real, 0);
    Pass(12);
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(Find("Blowpipe").IsActive());
}

TEST_F(CarriersTest, AReflectedBeamGoesOutWhenTheLaserLeavesItsGlass) {
    Load(R"(objects:
      - {name: Camera, Camera: {}}
      - {use: Udon/Prefabs/Cup, at: [1, -3.5]}
      - {use: Pieces/Aiming/Lamp, at: [0, 4]}
      - {use: Pieces/Aiming/Glass, at: [1, 2]})");
    Frames(5);
    const auto beams = FindAll<LineRenderer>();
    ASSERT_EQ(beams.size(), 2u);
    const Vec2 reflected = beams[1]->Points()[1] - beams[1]->Points()[0];
    EXPECT_NEAR(reflected.x / reflected.y, 0.5f, 0.01f);

    // The beam follows the cup, and towards x = -1 it passes to the left of the glass.
    Find("UdonCylinder").SetPosition({-1, -3.5f});
    Frames(3);
    // The second line is not removed but laid exactly over the first, so no reflection is left to
    // see.
    EXPECT_EQ(beams[1]->Points(), beams[0]->Points());
}

TEST_F(CarriersTest, AReflectedBeamThatMeetsNothingStillStartsWhereItsGlassIsLit) {
    Load(R"(objects:
      - {name: Camera, Camera: {}}
      - {use: Udon/Prefabs/Cup, at: [1, -3.5]}
      - {use: Udon/Prefabs/Laser, at: [0, 4]}
      - {use: Pieces/Aiming/Glass, at: [1, 2]})");
    Frames(5);
    const auto beams = FindAll<LineRenderer>();
    ASSERT_EQ(beams.size(), 2u);
    // Each place of the cup lights another spot of the glass, so a start point kept from the
    // previous frames would show.
    for (const float cupX : {1.4f, 0.6f}) {
        Find("UdonCylinder").SetPosition({cupX, -3.5f});
        Frames(2);
        EXPECT_EQ(beams[1]->Points().front(), beams[0]->Points().back()) << cupX;
    }
}

TEST_F(CarriersTest, AStunnedCupRecoversEvenIfTheBombIsGone) {
    Load(R"(objects:
      - {name: Camera, Camera: {}}
      - {use: Udon/Prefabs/Cup}
      - {use: Pieces/Bumps/FallingBomb, at: [0.7, 1]})");
    Pass(0.4f);
    // A stunned cup is switched to a kinematic body, which forces do not move.
    EXPECT_EQ(Find<Rigidbody>("UdonCylinder").Type(), BodyType::Kinematic);
    // The bomb goes while the stun still lasts, so the recovery must not depend on anything the
    // bomb does later.
    Destroy(Find("FallingBomb"));
    Pass(1);
    EXPECT_EQ(Find<Rigidbody>("UdonCylinder").Type(), BodyType::Dynamic);
}

}  // namespace
}  // namespace vermel
