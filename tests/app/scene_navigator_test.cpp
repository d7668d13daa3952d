/*
 * Runs scene changes through `SceneNavigator` in empty scenes, with a `Player` to let the time go
 * by.
 */
#include "app/scene_navigator.h"

#include <gmock/gmock.h>

#include "common/time_extension.h"
#include "engine/core/scenes.h"
#include "playtest/player.h"

namespace vermel {
namespace {

class SceneNavigatorTest : public ::testing::Test {
protected:
    // One frame goes by before the members' tests ask for a scene.
    SceneNavigatorTest() { player.Frame(); }

    /// Stands in a scene of that name with nothing in it.
    static void Enter(const std::string& scene) { Scenes::Open(scene, Data::Parse("objects: []", scene), false); }

    Player player;
    Ref<SceneNavigator> navigator = SceneNavigator::Instance();
};

TEST_F(SceneNavigatorTest, AFadeRunsThroughAPauseRestoresTimeAndDropsASecondRequest) {
    Enter("Title");
    int fades = 0;
    navigator->OnFinishedFadeOut.Add(navigator.Get(), [&] { ++fades; });
    // Time stands still from here, so the change can only come about if the fade runs on unscaled
    // time.
    TimeExtension::SetTimeScale(0);
    navigator->MoveSceneFade("Loading");
    navigator->MoveSceneFade("Game");
    player.Pass(0.15f);
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    // The scene is unchanged at 0.15 s and changed by 0.3 s. It is "Loading" and not "Game", so
    // the request made during the fade was dropped.
    player.Pass(0.15f);

    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(navigator->BeforeSceneName(), "Title");
    EXPECT_EQ(navigator->TitleCount(), 1);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneNavigatorTest, AnImmediateChangeOvertakesAFade) {
    navigator->MoveSceneFade("Game");
    navigator->MoveToScene("Title");
    // A full second is well past the 0.3 s in which a fade changes the scene, so a "Game" still
    // pending would show up here.
    player.Pass(1);
    EXPECT_EQ(Scenes::ActiveName(), "Title");
}

}  // namespace
}  // namespace vermel
