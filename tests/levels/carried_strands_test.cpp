/*
 * Each test opens a small level from an inline description, runs it frame by frame and checks what
 * the objects did in that time. Open has to come before any frame is run. The fixture's two
 * helpers drive the same player, so a second call goes on from where the first one stopped. Most
 * templates wait in the levels as inactive objects, and the tests look for the active ones that
 * appear later.
 */
#include <map>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

/// Levels in which something brings the strand.
class CarriedStrandTest : public CustomLevelTest {
protected:
    void Pass(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) player->Frame();
    }

    /// How many different objects of a name are seen within a time.
    int CountArrivals(std::string_view name, float seconds) {
        // The list starts empty on each call, so an object that is already there counts in the
        // first frame. Identities stay after their objects are gone, so a short-lived one is still
        // counted, and only once.
        std::vector<Identity> seen;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            player->Frame();
            for (const auto& object : AllObjects())
                if (object->Name() == name && std::ranges::count(seen, object->Id()) == 0) seen.push_back(object->Id());
        }
        return int(seen.size());
    }
};

TEST_F(CarriedStrandTest, TheLastSaucerDropsItsStrandEvenAfterReachingTheEndOfTheCrossing) {
    // The crossing is shorter than the earliest drop.
    Open(R"(objects:
  - BoxCollider: {size: [0.5, 4], offset: [1.8, 3], trigger: true}
    StageUFOAndBar: {ufoPrefaps: Saucer, iPhonePos: [0, 3], timeMinDropUdon: 2, timeMaxDropUdon: 2}
  - {name: Saucer, active: false, Rigidbody: {type: Kinematic}})");
    EXPECT_EQ(CountArrivals("Saucer", 11), 3);
    // Outcome is empty while the level is undecided, so this asks for a loss that has really
    // happened.
    EXPECT_EQ(Outcome(), false);
}

TEST_F(CarriedStrandTest, FilledSushiComesAgainOnlyIfItMissedTheCatcher) {
    // The catcher is 6 wide and the dropper is at x 0. At 0 it spans -3 to 3 below the pieces; at
    // 20 it spans 17 to 23 and they miss it.
    const auto filledPieces = [this](const std::string& catcherX) {
        Open(R"(objects:
  - {at: [0, 6], StageShushiFallDown: {shushisFake: [Empty], shushisReal: [Filled]}}
  - {name: Empty, active: false, Rigidbody: {}}
  - name: Filled
    active: false
    Rigidbody: {}
    CircleCollider: {radius: 0.3}
    FixedJoint: {connectedBody: Lid}
    ShushiController: {udon: Filling}
    children: [{name: Lid, Rigidbody: {}}, {name: Filling}]
  - {BoxCollider: {size: [6, 0.5], trigger: true}, TriggerShushi: {}, at: [)" +
             catcherX + ", 2]}");
        // A result of 0 also depends on the inactive template, which has the same name, not being
        // counted.
        EXPECT_EQ(CountArrivals("Filled", 11.9f), 0);
        return CountArrivals("Filled", 9);
    };
    EXPECT_EQ(filledPieces("0"), 1);
    EXPECT_TRUE(FindObject("Filling"));
    EXPECT_GT(filledPieces("20"), 1);
    EXPECT_FALSE(FindObject("Filling"));
}

TEST_F(CarriedStrandTest, SushiFallsInWavesOfTwoOrThreePiecesAtOnceFromTheDropper) {
    Open(R"(objects:
  - {at: [0.5, 6], StageShushiFallDown: {shushisFake: [Empty], shushisReal: [Empty]}}
  - {name: Empty, active: false, scale: 0.8, Rigidbody: {gravityScale: 0}})");
    struct Piece {
        int frame;
        Vec2 at;
        float scale;
    };
    std::vector<Identity> seen;
    std::vector<Piece> pieces;
    // These 900 frames end just short of 15 s. With a wave each 1.4 s from 1 s on, the tenth comes
    // at 13.6 s and an eleventh, at 15 s, would fall outside.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        player->Frame();
        for (const auto& object : AllObjects())
            if (object->Name() == "Empty" && object->IsActive() && std::ranges::count(seen, object->Id()) == 0) {
                seen.push_back(object->Id());
                pieces.push_back({frame, object->Position(), object->LocalScale().x});
            }
    }
    std::map<int, std::vector<Piece>> waves;
    for (const Piece& piece : pieces) waves[piece.frame].push_back(piece);
    ASSERT_EQ(waves.size(), 10u);  // At 1, 2.4 ... 13.6 s.
    int withExtra = 0;
    for (const auto& [frame, wave] : waves) {
        EXPECT_NEAR(frame / 60.f, 1 + 1.4f * float(std::distance(waves.begin(), waves.find(frame))), 0.05f);
        ASSERT_GE(wave.size(), 2u);
        ASSERT_LE(wave.size(), 3u);
        withExtra += wave.size() == 3;
        // The template has no gravity, so a piece is first seen where it was released: the first
        // 2.5 above the dropper at (0.5, 6), the second level with it, the third 5 above.
        EXPECT_EQ(wave[0].at, Vec2(0.5f, 8.5f));
        EXPECT_EQ(wave[1].at.y, 6);
        EXPECT_LE(std::abs(wave[1].at.x - 0.5f), 1.4f);
        if (wave.size() == 3) {
            EXPECT_EQ(wave[2].at.y, 11);
        }
        for (const Piece& piece : wave) EXPECT_FLOAT_EQ(piece.scale, 0.8f);  // Whole from the start.
    }
    EXPECT_GT(withExtra, 1);
    EXPECT_LT(withExtra, 9);
}

TEST_F(CarriedStrandTest, TheStrandThatIsSentByPhoneCannotLoseTheLevel) {
    Open(R"(objects:
  - StagePHone: {udonSpawn1: First, udonSpawn2: Second, showUdon: Screen}
  - {name: First, active: false, at: [0, 3], UdonSpawn: {}}
  - {name: Second, active: false, UdonSpawn: {}}
  - name: Screen)");
    // The strand is gone by the end, so the next check alone would also pass if it had never come.
    EXPECT_EQ(CountArrivals("Udon", 5), 1);
    EXPECT_FALSE(FindFirst<Udon>());
    EXPECT_EQ(Outcome(), std::nullopt);
}

TEST_F(CarriedStrandTest, PlungingBalloonsPullUpInARowAndLoseOneStrand) {
    Open(R"(objects:
  - {repeat: 3, at: [$(2 * i - 2), $(3 + 0.2 * i)], BallonUdonSpawn: {isBurst: false}}
  - {BoxCollider: {size: [9, 0.5], trigger: true}, StageUdonsFall: {}}
  - {at: [0, -4], BoxCollider: {size: [20, 0.5]}})");
    Pass(5);
    std::vector<float> heights;
    // A top tip that still has its joint belongs to a held strand. The balloons start at 3, 3.2
    // and 3.4, so equal heights cannot come from the layout.
    for (const auto& strand : FindAll<Udon>())
        if (strand->TopTip()->Get<DistanceJoint>()) heights.push_back(strand->TopTip()->Position().y);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[0], heights[1], 0.05f);
    EXPECT_NEAR(heights[0], 1.6f, 0.4f);
}

TEST_F(CarriedStrandTest, ChopsticksStopWhereTheyDropTheStrandAndTheirTipsThenStopWhatFalls) {
    Open(R"(objects:
  - Stage34Manager: {}
  - {use: Pieces/Chopsticks/WaitingCarrier, name: Carrier, at: [0, 2], with: {left: -1, right: 1}}
  - {name: Plank, at: [20, 0], layer: Udon, Rigidbody: {type: Kinematic}, BoxCollider: {size: [0.8, 0.1]}})");
    Destroy(Find("GameOverLine"));
    Pass(14.2f);  // The manager lets go after 10 to 14 s.
    const auto tip = Find("Carrier").FindChild("Udon/Tip");
    ASSERT_TRUE(tip);
    EXPECT_LT(tip->Position().y, 0);
    const float stoppedAt = Find("Carrier").Position().x;

    // The plank would pass through chopsticks that touch nothing.
    auto& plank = Find("Plank");
    plank.SetPosition(Find("Carrier").Position() + Vec2(0, 0.3f));
    plank.Get<Rigidbody>()->SetType(BodyType::Dynamic);
    Pass(1);
    EXPECT_EQ(Find("Carrier").Position().x, stoppedAt);
    // The plank is 0.1 thick, so a centre 0.11 above the carrier puts its underside about 0.06
    // above it.
    EXPECT_NEAR(plank.Position().y, Find("Carrier").Position().y + 0.11f, 0.03f);
}

}  // namespace
}  // namespace vermel
