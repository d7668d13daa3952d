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
    EXPECT_EQ(Outcome(), false);
}

TEST_F(CarriedStrandTest, FilledSushiComesAgainOnlyIfItMissedTheCatcher) {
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
        EXPECT_EQ(CountArrivals("Filled", 11.9f), 0);
        return CountArrivals("Filled", 9);
    };
    EXPECT_EQ(filledPieces("0"), 1);
    EXPECT_TRUE(FindObject("Filling"));
    EXPECT_GT(filledPieces("20"), 1);
    EXPECT_FALSE(FindObject("Filling"));
}

TEST_F(CarriedStrandTest, TheStrandThatIsSentByPhoneCannotLoseTheLevel) {
    Open(R"(objects:
  - StagePHone: {udonSpawn1: First, udonSpawn2: Second, showUdon: Screen}
  - {name: First, active: false, at: [0, 3], UdonSpawn: {}}
  - {name: Second, active: false, UdonSpawn: {}}
  - name: Screen)");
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
    EXPECT_NEAR(plank.Position().y, Find("Carrier").Position().y + 0.11f, 0.03f);
}

}  // namespace
}  // namespace vermel
