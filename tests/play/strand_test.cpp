/*
 * Opens small levels written as inline object lists, lets a simulated player pass time or move a
 * finger, and checks what became of the strands. The first tests cover how a chain is built, which
 * strands decide a level, and how one is released or hung up. The last suite flings a cup about
 * under falling strands and checks the tips after each frame; its drops share one level, so each
 * strand is destroyed before the next is made.
 */
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

using StrandTest = CustomLevelTest;

TEST_F(StrandTest, AChainHasATipEveryRadiusAndTwoPicturesInEachGap) {
    // Each 0.1 of length begun adds a tip, so 1.4 gives 14 and 1.41 gives 15, while zero or a
    // negative length gives none. Two pictures in each gap make 14 + 2 * 13 = 40 children, which
    // is 3 * 14 - 2.
    for (const auto& [length, tips] : {std::pair(1.4f, 14), {1.41f, 15}, {0.05f, 1}, {0.f, 0}, {-1.f, 0}}) {
        Open("objects: []");
        const auto strand = Instantiate("Udon/Prefabs/Udon");
        strand->Get<Udon>()->Init(true, false, length, false, FakeColor::FakePink);
        ASSERT_EQ(int(strand->GetAllInChildren<Rigidbody>().size()), tips) << length;
        EXPECT_EQ(strand->ChildCount(), std::max(0, 3 * tips - 2));
        if (tips < 14) continue;
        EXPECT_EQ(strand->Child(0), strand->Get<Udon>()->TopTip());
        EXPECT_EQ(strand->Child(0)->Get<SpriteRenderer>()->GetSprite().Name(), "ball_5_1_half");
        EXPECT_EQ(strand->Child(2)->Get<SpriteRenderer>()->GetSprite().Name(), "ball_5_1");
        EXPECT_NEAR(strand->Child(2)->Position().x, 0.1333f, 1e-3);
        EXPECT_NEAR(strand->Child(3)->Position().x, 0.1667f, 1e-3);
    }
}

TEST_F(StrandTest, OnlyRealStrandsDecideALevel) {
    struct Case {
        const char* objects;
        // Empty means that the level is still undecided after the wait, unlike false, which is a
        // lost level.
        std::optional<bool> outcome;
        std::size_t strandsLeft;
    };
    const Case cases[] = {
        {"{UdonSpawn: {}}", true, 1},
        {"{at: [2.5, 0], UdonSpawn: {}}", false, 1},
        {"{UdonSpawn: {isFake: true}}, {at: [2.5, 0], UdonSpawn: {isFake: true}}", {}, 0},
        {"{UdonSpawn: {}, SetUdonGoalNeed: {udonNeed: 2}}", {}, 1},
        {"{EndlessUdonSpawn: {udonNum: 2, spawnDelayMin: 0.3}, SetUdonGoalNeed: {udonNeed: 2}}", true, 2},
        {"{use: Udon/Prefabs/TimedUdon, with: {min: 0.3}, SetUdonGoalNeed: {udonNeed: 2}, at: [0, 2]}", {}, 1},
    };
    for (const Case& each : cases) {
        Open(std::string("objects: [{use: Udon/Prefabs/Cup, at: [0, -3.5]}, ") + each.objects + "]");
        player->Pass(1.5f);
        EXPECT_EQ(Outcome(), each.outcome) << each.objects;
        EXPECT_EQ(FindAll<Udon>().size(), each.strandsLeft) << each.objects;
    }
}

TEST_F(StrandTest, AHeldStrandBecomesAStrandWhenLetGoAndCountsItsTipsAMomentLater) {
    Open("objects: [{use: Udon/Prefabs/TimedUdon, with: {min: 1}, at: [0, 2]}]");
    Destroy(Find("GameOverLine"));
    // The same bodies are looked at again after the release, which shows that the held tips
    // themselves turn from kinematic to dynamic.
    const auto held = Find("TimedUdon").GetAllInChildren<Rigidbody>();
    ASSERT_THAT(held, ::testing::SizeIs(14));
    player->Pass(0.95f);
    EXPECT_FALSE(FindFirst<Udon>());
    EXPECT_EQ(held[5]->Type(), BodyType::Kinematic);

    player->Pass(0.1f);
    const auto strand = FindFirst<Udon>();
    ASSERT_TRUE(strand);
    EXPECT_EQ(held[5]->Type(), BodyType::Dynamic);
    EXPECT_TRUE(strand->IsMostlyIn());  // No tip is counted yet.
    player->Pass(0.3f);
    EXPECT_FALSE(strand->IsMostlyIn());
}

TEST_F(StrandTest, ACatcherHangsAStrandByItsTopTip) {
    Open(R"(objects:
      - {at: [0, 3], UdonSpawn: {}}
      - {name: Hook, UdonCatcher: {}, Rigidbody: {type: Kinematic}, CircleCollider: {radius: 0.3, trigger: true}})");
    player->Pass(3);
    const auto strand = Find("Hook").GetInChildren<Udon>();
    ASSERT_TRUE(strand);
    EXPECT_LT(Distance(strand->TopTip()->Position(), Find("Hook").Position()), 0.05f);
    EXPECT_EQ(Outcome(), std::nullopt);
}

/// Drops strands at the cup while a finger flings it about as fast as a hand can.
class FlickTest : public CustomLevelTest, public ::testing::WithParamInterface<int> {
public:
    static constexpr int DROPS = 125;
};

TEST_P(FlickTest, NoTipPassesAWallAndNoStrandTears) {
    constexpr float FASTEST_FLICK = 150;  // Pixels a frame: twelve screens a second.
    Open(R"(objects:
      - {use: Udon/Prefabs/Cup, at: [0, -3.5]}
      - {name: Spawner, at: [0, -1], UdonSpawn: {enabled: false, toleranceMin: [-0.6, 0], toleranceMax: [0.6, 1]}})");
    Destroy(Find("GameOverLine"));
    // One more than the number of drops, so that even catching every strand cannot reach the goal
    // midway.
    GameManager::Instance()->SetUdonGetGoalNeed(DROPS + 1);
    const auto cup = Find("UdonCylinder").Get<Rigidbody>();
    player->Down({375, 300});
    player->Pass(0.1f);

    int caught = 0;
    float widestGap = 0;
    for (int drop = 0; drop < DROPS; ++drop) {
        // Unique across the suite: parameter 3 and drop 55 give 430, and the last drop of all
        // gives 999.
        const int seed = GetParam() * DROPS + drop;
        player->Pass(0.1f);  // The cup comes to rest.
        Random::Seed(seed);
        Find("Spawner").SetPosition({cup->Position().x, -1});
        const auto strand = Find("Spawner").Get<UdonSpawn>()->CreateUdon();
        strand->SetAngle(Random::Range(-135.f, -45.f));
        const auto tips = strand->GetAllInChildren<Rigidbody>();
        // Starting at height 1, above the deep zone, keeps the wall check from firing in the first
        // frame, when there is no earlier position to compare.
        std::vector<Vec2> before(tips.size(), Vec2(0, 1));

        Vec2 aim = *player->Finger();
        for (int frame = 0, calm = Random::Range(20, 50); frame < 80; ++frame) {
            // The finger rests until the calm frames are over, then gets a new target each time it
            // has reached the last one. At 150 pixels a frame, even a flick from corner to corner
            // of this range takes only five frames.
            if (frame >= calm && aim == *player->Finger()) aim = Random::Range(Vec2(20, 200), Vec2(730, 400));
            player->MoveTo(MoveTowards(*player->Finger(), aim, FASTEST_FLICK));
            player->Frame();
            for (std::size_t i = 0; i < tips.size(); ++i) {
                const Vec2 now = tips[i]->Position() - cup->Position();
                // Well below the rim in two frames running, a tip cannot have gone over it.
                const auto isInside = [](Vec2 p) { return std::abs(p.x) < 0.7f && p.y > -2.6f; };
                // Positions are relative to the cup, so its own motion does not count. A deep tip
                // going from x = 0.6 to x = 0.8 has changed sides without using the rim, and fails
                // the test in either direction.
                const bool staysDeep = std::max(now.y, before[i].y) < -0.9f;
                ASSERT_FALSE(staysDeep && isInside(now) != isInside(before[i]))
                    << "seed " << seed << ", frame " << frame;
                before[i] = now;
                if (i > 0) widestGap = std::max(widestGap, Distance(tips[i]->Position(), tips[i - 1]->Position()));
            }
        }
        caught += strand->Get<Udon>()->IsIn();
        DestroyNow(strand);
    }
    // Tips stand 0.1 apart, and their outlines part at 0.29.
    EXPECT_LT(widestGap, 0.29f);
    // More than 25 of the 125 strands must end up in the cup; if none got in, the wall check would
    // prove little.
    EXPECT_GT(caught, DROPS / 5);
}
INSTANTIATE_TEST_SUITE_P(AThousandDrops, FlickTest, ::testing::Range(0, 8));

}  // namespace
}  // namespace vermel
