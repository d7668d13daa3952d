#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/ui_root.h"
#include "play/hud/game_ui_manager.h"
#include "support/level_test.h"

namespace vermel {
namespace {

class LevelScreenTest : public LevelTest {
protected:
    void LeaveAndComeBack() {
        for (const bool isAway : {true, false}) {
            player->GetEngine().SetInBackground(isAway);
            player->Frame();
        }
    }

    void ReloadFrom(const std::string& before) {
        SceneNavigator::Instance()->SetBeforeSceneName(before);
        Scenes::Load("Game");
        player->Pass(0.2f);
    }

    void ReloadWithItemLessonDue() {
        Prefs::DeleteKey("Key_Show_Tut_Stage4");
        ReloadFrom("Result");
    }
};

TEST_F(LevelScreenTest, OneResumeUndoesThePauseButtonAndTheBackground) {
    Enter({.stage = 2, .item = LevelPlay::Item::Slow});
    Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    LeaveAndComeBack();
    Tap("ResumeButton");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
    EXPECT_TRUE(Game().IsPlayingGame());
}

TEST_F(LevelScreenTest, LosingFocusDrawsOneFrameWithThePausePanelOpen) {
    Enter({.stage = 2});
    player->Pass(1);
    const auto panel = GameUIManager::Instance()->PausePanel();
    int draws = 0;
    player->GetEngine().LeaveForBackground([&] {
        ++draws;
        ASSERT_TRUE(panel->IsActive());
        EXPECT_FLOAT_EQ(AlphaTween::Current(*panel->FindChild("Dimmer")), 0.65f);
        EXPECT_EQ(panel->FindChild("Card")->LocalScale(), Vec2(1, 1));
    });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LevelScreenTest, TheDragLessonAndTheHintStayUpUnderThePausePanel) {
    Enter({.stage = 1});
    ReloadFrom("Title");
    player->Pass(1);
    const auto areShown = [] { return std::pair{IsShown("Finger"), IsShown("Hint")}; };
    ASSERT_EQ(areShown(), std::pair(true, true));
    const auto canDismiss = [] {
        return std::ranges::any_of(ReachableButtons(),
                                   [](const auto& button) { return button->Object().Name() == "DismissHelp"; });
    };
    ASSERT_TRUE(canDismiss());
    // Where the first thing drawn of the object, or of what lies under it, comes from the back.
    const auto depth = [](std::string_view name, std::string_view parent = {}) {
        const auto shown = UiRoot::AllShown();
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (const SceneObject* object = &shown[i].renderer->Object(); object; object = object->Parent().Get())
                if (object->Name() == name && (parent.empty() || object->Parent()->Name() == parent)) return int(i);
        return -1;
    };
    int draws = 0;
    player->GetEngine().LeaveForBackground([&] {
        ++draws;
        EXPECT_EQ(areShown(), std::pair(true, true));
        const int dimmer = depth("Dimmer", "PausePanel");
        EXPECT_THAT((std::vector{depth("Finger"), depth("Hint")}),
                    ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(dimmer))));
    });
    EXPECT_EQ(draws, 1);
    player->GetEngine().SetInBackground(false);
    EXPECT_FALSE(canDismiss());
    Tap("ResumeButton");
    player->Pass(0.5f);
    EXPECT_EQ(areShown(), std::pair(true, true));
    Tap("DismissHelp");
    EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(LevelScreenTest, ResumingDoesNotReopenAnEndedLevel) {
    Enter({.stage = 2});
    Game().GameEnd(false);
    LeaveAndComeBack();
    Tap("ResumeButton");
    Game().GameEnd(true);
    EXPECT_EQ(Game().Outcome(), false);
}

TEST_F(LevelScreenTest, TheHintGreetsAPlayerFromAMenuAndGoesOnlyByItsButton) {
    Enter({.stage = 1});
    for (const auto& [before, isShown] : {std::pair{"", false},
                                          {"Game", false},
                                          {"Result", false},
                                          {"Title", true},
                                          {"LevelSelect", true},
                                          {"LevelSelectHard", true}}) {
        ReloadFrom(before);
        EXPECT_EQ(IsShown("Hint"), isShown) << before;
        EXPECT_TRUE(Game().IsPlayingGame()) << before;
    }
    EXPECT_TRUE(IsShown("Finger"));
    player->Down({375, 52});
    player->Frame();
    player->MoveTo({375, 400});
    player->Up();
    player->Frame();
    EXPECT_FALSE(IsShown("Finger"));
    EXPECT_TRUE(IsShown("Hint"));
    Tap("DismissHelp");
    EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(LevelScreenTest, TheItemLessonPaysOnceAndLetsTheLevelGoOnEvenAfterARetry) {
    Enter({.stage = 4});
    ReloadWithItemLessonDue();
    LeaveAndComeBack();
    Tap("RetryButton");
    player->Pass(2);
    EXPECT_EQ(Time::Scale(), 0);
    for (const char* button : {"ShowPopup", "RewardCoind", "ShopCloseTouched"}) Tap(button);
    EXPECT_EQ(UserData::Coin(), 200);
    EXPECT_EQ(Time::Scale(), 1);

    ReloadFrom("Result");
    EXPECT_FALSE(IsShown("Tutorial"));
}

TEST_F(LevelScreenTest, TheHardModeHasNoItemLesson) {
    Enter({.mode = CommonDefine::GameMode::Hard, .stage = 4});
    ReloadWithItemLessonDue();
    EXPECT_FALSE(IsShown("Tutorial"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vermel
