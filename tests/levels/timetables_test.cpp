#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using ::testing::ElementsAre;

/// Levels whose scripts follow a timetable. Their strands are noted and removed at once, so that play goes on.
class TimetableTest : public CustomLevelTest {
protected:
    struct Shot {
        bool isReal;
        float x;
    };

    std::vector<Shot> WatchShots(float seconds) {
        std::vector<Shot> shots;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            player->Frame();
            for (const auto& strand : FindAll<Udon>()) {
                shots.push_back({!strand->IsFake(), strand->Object().Position().x});
                DestroyNow(strand->Object());
            }
        }
        return shots;
    }
};

TEST_F(TimetableTest, ObstaclesKeepOutOfTheMiddleColumnOnceTheStrandIsOut) {
    Open(R"(objects:
  - Stage75: {shootTargets: Drawer, shootSpan: 0.5, shooterList: [Spout], udonShootNoMin: 3, udonShootNoMax: 4}
  - {name: Drawer, children: [{name: Brick, Rigidbody: {type: Kinematic}}]}
  - {name: Spout, UdonShooter: {isNotOwnShot: true}})");
    EXPECT_TRUE(WatchShots(1.9f).empty());
    EXPECT_EQ(WatchShots(1.9f).size(), 1u);

    std::vector<float> columns;
    for (const auto& object : AllObjects())
        if (object->Name() == "Brick") columns.push_back(object->Position().x);
    EXPECT_THAT(columns, ElementsAre(-2.6f, 2.6f, 0, 2.6f, 2.6f, -2.6f));
}

TEST_F(TimetableTest, TheSecondWaveRepeatsTheShuffledOrderAndTheThirdKeepsTheScenes) {
    Open(R"(objects:
  - Stage83: {undons: [A0, A1, A2], undons1: [B0, B1, B2], undons2: [C0, C1, C2]}
  - {name: "A${i}", repeat: 3, at: [$i, 3], UdonSpawn: {}}
  - {name: "B${i}", repeat: 3, at: [$i, 3], UdonSpawn: {enabled: false}}
  - {name: "C${i}", repeat: 3, at: [$i, 3], UdonSpawn: {enabled: false}})");
    const auto order = [this](float seconds) {
        std::vector<float> places;
        for (const Shot& shot : WatchShots(seconds)) places.push_back(shot.x);
        return places;
    };
    const auto first = order(6.9f);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], 0);
    EXPECT_EQ(order(8), first);
    EXPECT_THAT(order(3), ElementsAre(0, 1, 2));
}

TEST_F(TimetableTest, TheGunFiresFromAlternateSidesAndOnlyOneShotIsReal) {
    Open(R"(objects:
  - Stage171Dorv: {gun: Gun, shooter: Charge, smoke: Puff}
  - use: Pieces/Volleys/Puff
  - {name: Gun, GunStage171Dorv: {bulletPoint: .}}
  - {name: Charge, UdonShooter: {isNotOwnShot: true}})");
    const auto shots = WatchShots(17);
    ASSERT_GE(shots.size(), 11u);
    EXPECT_EQ(std::ranges::count(shots, true, &Shot::isReal), 1);
    const auto number = std::ranges::find(shots, true, &Shot::isReal) - shots.begin() + 1;
    EXPECT_TRUE(number >= 5 && number <= 9) << number;
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i].x > 0, i % 2 == 1) << i;
    EXPECT_LE(Find("Stage171Dorv").ChildCount(), 2) << "puffs of smoke pile up";
}

TEST_F(TimetableTest, TheBroomBringsDownTenDecoysThenTheStrandThenNothing) {
    Open(R"(objects:
  - Stage242Dorv: {broom: Broom, smoke: Puff, transforms: [., ., .], shooterFakes: [Fake, Fake], shooterReals: [Real, Real]}
  - use: Pieces/Volleys/Puff
  - name: Broom
  - {name: Fake, UdonShooter: {isNotOwnShot: true, isFake: true}}
  - {name: Real, UdonShooter: {isNotOwnShot: true}})");
    const auto shots = WatchShots(40);
    ASSERT_EQ(shots.size(), 11u);
    EXPECT_EQ(std::ranges::find(shots, true, &Shot::isReal) - shots.begin(), 10);
}

}  // namespace
}  // namespace vermel
