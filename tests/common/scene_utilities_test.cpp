/*
 * Loads small scenes written in place and checks the helper components in them: deployers, flip
 * books, fog, random positions and timed removal. An object without a name is looked up by the
 * name of its component.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using SceneUtilitiesTest = EngineTest;

TEST_F(SceneUtilitiesTest, DeployersPlaceTheirChildren) {
    // Places are in child order: B, A, C, D. With a limit of 3 the fourth child starts a new row
    // at the left. The circle goes by name instead, clockwise from the top: A at (0, 2), B at (2,
    // 0).
    const std::pair<std::string, std::vector<Vec2>> cases[] = {
        {"GridDeployer: {limit: 3}", {{-1, -0.5f}, {0, -0.5f}, {1, -0.5f}, {-1, 0.5f}}},
        {"GridDeployer: {previousSpace: 2}", {{-3, 0}, {-1, 0}, {1, 0}, {3, 0}}},
        {"GridDeployer: {limit: 2, nextPivot: First, nextSpace: -2}", {{-0.5f, 0}, {0.5f, 0}, {-0.5f, -2}, {0.5f, -2}}},
        {"CircleDeployer: {radius: 2}", {{2, 0}, {0, 2}, {0, -2}, {-2, 0}}},
    };
    for (const auto& [deployer, places] : cases) {
        // The group stands off the origin, so places worked out in world space would not match.
        Load("objects: [{name: Group, at: [5, 5], " + deployer +
             ", children: [{name: B}, {name: A}, {name: C}, {name: D}]}]");
        SendMessage("Group", "Deploy");
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(Distance(Find("Group").Child(i)->LocalPosition(), places[i]), 1e-4) << deployer << i;
    }
}

TEST_F(SceneUtilitiesTest, AFlipBookKeepsItsRealPaceInSlowMotionAndWrapsRound) {
    Load(
        "objects: [{name: Book, SpriteRenderer: {}, FrameByFrame: {stringFormat: 'Pieces/Reveals/Bag{0}', from: 1, "
        "to: 3, interval: 0.99, ignoreTimeScale: true}}]");
    Time::SetScale(0.5f);
    // Half a second in, each check falls between two changes: the pictures change at 0.99, 1.98,
    // 2.97 and 3.96 s, and the checks come at 0.5, 1.5, 2.5, 3.5 and 4.5 s.
    Pass(0.5f);
    for (const char* name : {"", "Bag1", "Bag2", "Bag3", "Bag1"}) {
        EXPECT_EQ(Find<SpriteRenderer>("Book").GetSprite().Name(), name);
        Pass(1);
    }
}

TEST_F(SceneUtilitiesTest, FogNeverRunsOutAndASwitchedPositionIsOneOfItsEnds) {
    std::set<float> ends;
    // One round shows a single end of the random position; eight give both 1 and 4 a chance to
    // turn up in the set.
    for (int round = 0; round < 8; ++round) {
        Load(
            "objects: [{name: A}, {name: B, at: [27, 0]}, {SpawnFog: {fogsList: [A, B]}},"
            "{RandomPosition: {shouldSwitch: true, fromPosition: [1, 0, 0], toPosition: [4, 0, 0]}}]");
        Pass(60);
        // After a minute of drifting the fog is still near the middle, and the two pieces keep
        // their 27 units, so no gap opens.
        EXPECT_LT(std::abs(Find("A").Position().x), 30);
        EXPECT_NEAR(Distance(Find("A").Position(), Find("B").Position()), 27, 0.2);
        ends.insert(Find("RandomPosition").Position().x);
    }
    EXPECT_EQ(ends, (std::set{1.f, 4.f}));
}

TEST_F(SceneUtilitiesTest, RemovingTheDressingShowsTheBarsAndTimedObjectsGo) {
    Load(
        "objects: [{NGTemplateManager: {}}, {AutoRemove: {duration: 1}},"
        "{name: Bar, SpriteRenderer: {enabled: false}, children: [{name: BarNew, children: [{name: BarNewEnd}]}]}]");
    SendMessage("NGTemplateManager", "RemoveAllBarNew");
    // `BarNew` goes along with its own child, and the bar's renderer, loaded as disabled, is
    // switched on.
    EXPECT_EQ(Find("Bar").ChildCount(), 0);
    EXPECT_TRUE(Find<SpriteRenderer>("Bar").IsEnabled());
    Pass(0.9f);
    EXPECT_TRUE(FindObject("AutoRemove"));
    Pass(0.2f);
    EXPECT_FALSE(FindObject("AutoRemove"));
}

}  // namespace
}  // namespace vermel
