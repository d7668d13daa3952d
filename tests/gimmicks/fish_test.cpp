#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

/// Counts the touches that begin on its object.
class TouchTally : public Component {
public:
    void OnContactEnter(const Contact&) override { ++begun; }
    int begun = 0;
};
REGISTER_COMPONENT(TouchTally);

using FishTest = EngineTest;

/// A strand of `length` hanging from a hook at a height of 2, and an angry fish below it at `fishY`, facing right.
std::string HookAndFish(float length, float fishY) {
    return R"(objects:
      - name: Hook
        at: [0, 2]
        Rigidbody: {type: Kinematic}
        DistanceJoint: {connectedBody: Udon/Tip, autoDistance: false, distance: 0}
        children: [{use: Udon/Prefabs/PlacedUdon, at: [0, 0.1], with: {path: [[0, 0], [0, -)" +
           std::to_string(length) + R"(]]}}]
      - name: AngryFish
        at: [0, )" +
           std::to_string(fishY) + R"(]
        angle: 180
        Rigidbody: {type: Kinematic}
        EdgeCollider: {points: [[-0.3, -0.3], [-0.15, 0], [-0.3, 0.3]], radius: 0.05, friction: 0}
        AngryFish: {udonShooter: Gullet}
        TouchTally: {}
        children: [{name: Sight, BoxCollider: {size: [12, 4], trigger: true}}]
      - {name: Gullet, UdonShooter: {isNotOwnShot: true}})";
}

TEST_F(FishTest, AnAngryFishBitesOnceForEachTouchThatBegins) {
    // The strand hangs from a hook, so that the fish nosing it keeps touching it for a while.
    Load(HookAndFish(3, -1));
    const auto eaten = [] {
        int count = 0;
        for (const auto& piece : Find("Udon").GetAllInChildren<UdonFragment>())
            count += !piece->IsDisplayType() && piece->Get<SpriteRenderer>()->GetColor().a == 0;
        return count;
    };
    const int& begun = Find<TouchTally>("AngryFish").begun;
    int bites = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const int eatenBefore = eaten(), begunBefore = begun;
        Frames();
        if (eaten() == eatenBefore) continue;
        ++bites;
        EXPECT_GT(begun, begunBefore) << "a bite without a new touch, frame " << frame;
    }
    EXPECT_GT(bites, 3);
}

TEST_F(FishTest, ASatedAngryFishEndsWithItsRightSideTurnedRightTiltedUpOrDown) {
    // Sated, it turns its left side to the point up on its left, or its right side to the point up on its right: its
    // right side ends up right of it either way, tilted down in the first case and up in the second.
    for (int play = 0; play < 6; ++play) {
        Load(HookAndFish(0.3f, 0.5f));
        Pass(8);
        ASSERT_FALSE(Find("AngryFish").Get<Rigidbody>()) << "the strand was not eaten whole";
        const Vec2 right = Find("AngryFish").Right();
        EXPECT_NEAR(right.x, 0.894f, 0.05f);
        EXPECT_NEAR(std::abs(right.y), 0.447f, 0.05f);
    }
}

TEST_F(FishTest, ASatedAngryFishSpitsANewStrandTwoToFourSecondsAfterItsMeal) {
    for (int play = 0; play < 4; ++play) {
        Load(HookAndFish(0.3f, 0.5f));
        int frame = 0;
        for (; Find("AngryFish").Get<Rigidbody>() && frame < 600; ++frame) Frames();
        ASSERT_LT(frame, 600) << "the strand was not eaten whole";
        int after = 0;
        for (; FindAll<Udon>().empty() && after < 300; ++after) Frames();
        EXPECT_GE(after * Time::FRAME, 2 - Time::FRAME);
        EXPECT_LE(after * Time::FRAME, 4 + Time::FRAME);
    }
}

TEST_F(FishTest, AFishThatTurnsToAStrandOnItsLeftIsOnlyTurnedNotFlipped) {
    Load(R"(objects:
      - {use: Pieces/Fish/Fish, at: [2, 0]}
      - {use: Udon/Prefabs/PlacedUdon, at: [-1.5, 0.7], with: {type: Kinematic}})");
    const auto& picture = Find<SpriteRenderer>("Fish");
    const bool flipX = picture.FlipX(), flipY = picture.FlipY();
    Pass(2);
    // Its front is its left side.
    EXPECT_GT(Find("Fish").Right().x, 0.9f);
    EXPECT_EQ(picture.FlipX(), flipX);
    EXPECT_EQ(picture.FlipY(), flipY);
}

}  // namespace
}  // namespace vermel
