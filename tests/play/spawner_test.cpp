/*
 * Lets spawners and shooters run for a set time and checks which strands they made, when, where
 * and whether they were real. Watch opens a level from a description, listens for each new strand
 * and returns the list in order of creation. Most tests compare that list with the delays and
 * ranges in the description. The last two also look at what is left after a deleting line has
 * caught strands.
 */
#include "engine/physics/rigidbody.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using ::testing::SizeIs;

class SpawnerTest : public CustomLevelTest {
protected:
    struct Made {
        // Turns false once the strand is destroyed, which lets a test see that it was deleted.
        Ref<SceneObject> strand;
        float time;
        float x;
        bool isFake;
    };

    /// Plays a level that cannot end, and lists the strands made.
    std::vector<Made> Watch(const std::string& objects, float seconds) {
        Open("objects: [" + objects + "]");
        // Strands that reach this line could end the level, and with it the spawning that is being
        // watched.
        Destroy(Find("GameOverLine"));
        std::vector<Made> made;
        const Tracked listener;
        // Times count from this subscription, after the level has opened. The callback fills made
        // by reference, so made must outlive the listener; it is declared first and therefore
        // destroyed last.
        UdonSpawn::OnUdonSpawn.Add(&listener, [&, start = Time::Now()](Ref<SceneObject> strand) {
            made.push_back({strand, float(Time::Now() - start), strand->Position().x, strand->Get<Udon>()->IsFake()});
        });
        player->Pass(seconds);
        return made;
    }
};

TEST_F(SpawnerTest, AGroupStartsInTurnWithOneRealStrand) {
    std::set<float> realPlaces;
    // The loop counts in the seed that the level itself uses, so each round draws differently. One
    // round shows a single real strand, and only several seeds together show that its place is not
    // fixed.
    for (play.setup.seed = 1; play.setup.seed <= 8; ++play.setup.seed) {
        const auto made = Watch(
            "{UdonSpawnSettter: {isSettingFake: true, isSettingSpawnDelay: true, spawnSpan: 0.2}, children: [{repeat: "
            "3, at: [$i, 0], UdonSpawn: {}}]}",
            1);
        ASSERT_THAT(made, SizeIs(3));
        // The group takes turns, one span apart: 0.2, 0.4 and 0.6 seconds.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(made[i].time, 0.2f * float(i + 1), 0.02f);
        ASSERT_EQ(std::ranges::count(made, false, &Made::isFake), 1);
        realPlaces.insert(std::ranges::find(made, false, &Made::isFake)->x);
    }
    EXPECT_GT(realPlaces.size(), 1u);
}

TEST_F(SpawnerTest, NothingIsCountedWhileTheLevelIsNotPlaying) {
    Open("objects: [{UdonSpawn: {spawnDelayMin: 0.5}}]");
    GameManager::Instance()->SetPlayingGame(false);
    player->Pass(1);
    GameManager::Instance()->Begin();
    // Had the second before Begin counted, the delay of 0.5 would be over and a strand would be
    // here already. Counting from Begin, it comes between 0.4 and 0.6.
    player->Pass(0.4f);
    EXPECT_FALSE(FindFirst<Udon>());
    player->Pass(0.2f);
    EXPECT_TRUE(FindFirst<Udon>());
}

TEST_F(SpawnerTest, AMixingShooterMakesOnlyTheDrawnShotReal) {
    // Shots every 0.2 seconds give five within 1.15. The number is drawn from 2 up to but not
    // including 3, so it is 2, and counting from zero the third shot is the real one.
    const auto made = Watch(
        "{UdonShooter: {isFake: true, isEndless: true, isMixedTrue: true, trueNoMin: 2, trueNoMax: 3, spawnDelayMin: "
        "0.2}}",
        1.15f);
    ASSERT_THAT(made, SizeIs(5));
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i].isFake, i != 2);
}

TEST_F(SpawnerTest, BothKindsOfShotGiveTheWholePush) {
    for (const std::string twoStage : {"false", "true"}) {
        const auto made = Watch(
            "{UdonShooter: {addForcePower: [7000, 0], angle: 180, shouldDeactiveCollider: " + twoStage + "}}", 0.1f);
        float speed = 0;
        // Adds a fourteenth of each body's speed, which gives the mean over the strand's 14
        // bodies. A push that reached only some of them would lower it.
        for (const auto& tip : made.at(0).strand->GetAllInChildren<Rigidbody>()) speed += tip->Velocity().x / 14;
        EXPECT_NEAR(speed, 9.2f, 0.3f) << twoStage;  // 10, less the drag.
    }
}

TEST_F(SpawnerTest, AGroupOfShootersFiresEachOnceARound) {
    const auto made = Watch(
        "{UdonShooterSetter: {shotSpan: 0.1}, children: [{repeat: 3, at: [$i, 0], UdonShooter: {isNotOwnShot: true}}]}",
        0.7f);
    ASSERT_GE(made.size(), 6u);
    // Shots 0 to 2 form one round and 3 to 5 the next. Three different places in each mean that
    // every shooter fired once, whatever the order within the round.
    for (const int first : {0, 3})
        EXPECT_THAT((std::set{made[first].x, made[first + 1].x, made[first + 2].x}), SizeIs(3));
}

TEST_F(SpawnerTest, TheDeletingLineLetsOnlyTheNamedStrandThrough) {
    // The draw between 4 and 5 can only give 4, so four decoys come before the real strand. The
    // line deletes those four and lets the fifth pass.
    const auto made = Watch(R"({at: [0, 4], NGUdonSpawn: {minUdonRandom: 4, maxUdonRandom: 5, spawnDelayMin: 0.2}},
                               {NgDeleteUdon: {}, BoxCollider: {size: [9, 0.5], trigger: true}})",
                            3);
    EXPECT_THAT(made, SizeIs(5));
    ASSERT_THAT(FindAll<Udon>(), SizeIs(1));
    EXPECT_EQ(FindFirst<Udon>()->Object().Name(), "RealUdon");
}

TEST_F(SpawnerTest, TheDeletingLinePuffsForEveryTipThatEntersAndDeletesTheStrandOnce) {
    // A decoy lying flat: all its tips reach the line in the same step, after the first of them has doomed it.
    const auto made = Watch(
        R"({at: [-0.7, 1], NGUdonSpawn: {angle: 0, minUdonRandom: 0, maxUdonRandom: 1, shouldCreateRealUdon: false,
                                                        spawnDelayMin: 0.1}},
                               {NgDeleteUdon: {smoke: Effects/Pop}, BoxCollider: {size: [9, 0.2], trigger: true}})",
        1);
    ASSERT_THAT(made, SizeIs(1));
    EXPECT_FALSE(made[0].strand);
    const auto puffs = std::ranges::count_if(AllObjects(), [](const auto& object) { return object->Name() == "Pop"; });
    // One puff for each of the 14 tips: those that enter after the strand is already doomed still
    // count.
    EXPECT_EQ(puffs, 14);
}

}  // namespace
}  // namespace vermel
