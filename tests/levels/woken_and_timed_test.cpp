#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using WokenAndTimedTest = CustomLevelTest;

TEST_F(WokenAndTimedTest, TheVisitCounterSavesTheThirdObstacleForTheSecondVisit) {
    for (const int visits : {0, 1, 2}) {
        Open(R"(objects:
  - {name: Picker, InvisbleObstacleController: {obstacles: [O0, O1, O2]}, children: [{name: "O${i}", repeat: 3, active: false}]})");
        Prefs::SetInt("Stage204", visits);
        player->Pass(0.1f);
        const auto obstacles = Find("Picker").Children();
        EXPECT_EQ(std::ranges::count_if(obstacles, [](const auto& o) { return o->IsActive(); }), 1);
        if (visits < 2) {
            EXPECT_EQ(obstacles[2]->IsActive(), visits == 1);
        }
        EXPECT_EQ(Prefs::GetInt("Stage204"), std::min(visits + 1, 2));
    }
}

TEST_F(WokenAndTimedTest, AWholeStrandStartsOnlyOneQuarterTurnOfTheBox) {
    Open(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 2]}
  - {name: Floor, BoxCollider: {size: [9, 1]}}
  - {at: [0, 1], BoxCollider: {size: [2, 2], trigger: true}, StageBoardBox: {boardBox: Box}}
  - {name: Box, Rigidbody: {type: Kinematic}})");
    player->Pass(1.2f);
    EXPECT_NEAR(Find("Box").Angle(), 90, 0.01f);
    player->Pass(1.1f);
    EXPECT_NEAR(Find("Box").Angle(), 90, 0.01f);
    player->Pass(2.2f);
    EXPECT_NEAR(Find("Box").Angle(), 180, 0.01f);
}

TEST_F(WokenAndTimedTest, ThePieceThatFeintsIsNeverTheOneThatFalls) {
    for (int seed = 1; seed <= 6; ++seed) {
        Open(
            "objects: [{name: Pieces, Stage99: {}, children: [{name: Piece, repeat: 2, Rigidbody: {type: "
            "Kinematic}}]}]");
        Random::Seed(seed);
        player->Pass(3);
        for (const auto& piece : Find("Pieces").Children())
            EXPECT_NE(std::abs(piece->Angle()) > 29, piece->Get<Rigidbody>()->Type() == BodyType::Dynamic);
    }
}

TEST_F(WokenAndTimedTest, TheZigZagLineDeletesARealStrandWithoutEndingTheLevel) {
    Open(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 3]}
  - {BoxCollider: {size: [4, 1]}, StageZigZagLine: {listBar: [Bar]}, children: [{name: Bar, active: false}]})");
    player->Pass(3);
    EXPECT_FALSE(FindFirst<Udon>());
    EXPECT_TRUE(FindObject("Bar") && Find("Bar").IsActive());
    EXPECT_EQ(Outcome(), std::nullopt);
}

TEST_F(WokenAndTimedTest, FallingLedgesBeginAfterTheirWaitUnlessTheLevelHasEndedMeanwhile) {
    for (const bool endsFirst : {false, true}) {
        Open(R"(objects:
  - PolygonCollider: {trigger: true, points: [[-9, -3.75], [9, -3.75], [9, -7], [-9, -7]]}
    StageToge: {shortPrefaps: Cactus, longPrefaps: Carpet, leftPos: [-2.4, 0], rightPos: [2.4, 0],
                udonSpawnLeft: Left, udonSpawnRight: Right, leftEffector: LeftWind, rightEffector: RightWind}
  - {name: Cactus, SpriteRenderer: {sprite: Pieces/Rigs/Cactus}}
  - {name: Carpet, SpriteRenderer: {sprite: Pieces/Rigs/Carpet}, BoxCollider: {size: [2.2, 0.28]}}
  - {name: Left}
  - {name: Right}
  - {name: LeftWind}
  - {name: RightWind})");
        const auto dropped = [] {
            return std::ranges::count_if(FindAll<SpriteRenderer>(), [](const auto& ledge) {
                const SceneObject& object = ledge->Object();
                return (object.Name() == "Long" || object.Name() == "Short") && object.Position().y < 10;
            });
        };
        player->Pass(1);
        if (endsFirst) GameManager::Instance()->GameEnd(false);
        player->Pass(0.45f);
        EXPECT_EQ(dropped(), 0);
        player->Pass(0.1f);
        EXPECT_EQ(dropped(), endsFirst ? 0 : 1) << endsFirst;
    }
}

TEST_F(WokenAndTimedTest, OnlyTheLastFourLongLedgesKeepTheirBoxAndTheirLiftWithItsAreaAndPicture) {
    Open(R"(objects:
  - PolygonCollider: {trigger: true, points: [[-9, -3.75], [9, -3.75], [9, -7], [-9, -7]]}
    StageToge: {shortPrefaps: Cactus, longPrefaps: Carpet, leftPos: [-2.4, 0], rightPos: [2.4, 0],
                udonSpawnLeft: Left, udonSpawnRight: Right, leftEffector: LeftWind, rightEffector: RightWind}
  - {name: Cactus, SpriteRenderer: {sprite: Pieces/Rigs/Cactus}}
  - name: Carpet
    SpriteRenderer: {sprite: Pieces/Rigs/Carpet}
    BoxCollider: {size: [2.2, 0.28]}
    children:
      - name: Lift
        SpriteRenderer: {sprite: Pieces/Rigs/CarpetLift}
        PolygonCollider: {trigger: true, points: [[-1, 0], [1, 0], [1, 0.3], [-1, 0.3]]}
        AreaEffector: {forceAngle: 90, forceMagnitude: 100}
  - {name: Left}
  - {name: Right}
  - {name: LeftWind}
  - {name: RightWind})");
    player->Pass(0.1f);
    std::vector<bool> kept;
    for (const auto& picture : FindAll<SpriteRenderer>()) {
        const SceneObject& ledge = picture->Object();
        if (ledge.Name() != "Long") continue;
        const bool isSolid = bool(ledge.Get<BoxCollider>());
        EXPECT_EQ(bool(ledge.GetInChildren<AreaEffector>()), isSolid);
        // A ledge that lifts nothing neither shows a lift nor keeps its area.
        EXPECT_EQ(ledge.GetAllInChildren<SpriteRenderer>().size(), isSolid ? 2u : 1u);
        EXPECT_EQ(ledge.GetAllInChildren<Collider>().size(), isSolid ? 2u : 0u);
        kept.push_back(isSolid);
    }
    ASSERT_GE(kept.size(), 7u);
    ASSERT_LE(kept.size(), 9u);
    EXPECT_EQ(std::ranges::count(kept, true), 4);
}

}  // namespace
}  // namespace vermel
