#include <fmt/core.h>

#include "app/cache_data.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "app/skin_data.h"
#include "drawmode/yvm_common_define.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "playtest/screen_reader.h"
#include "save/common_define.h"
#include "save/define.h"
#include "save/skin_trial.h"
#include "support/game_test.h"

namespace vermel {
namespace {

using MenusTest = GameTest;

TEST_F(MenusTest, AModeOpensOnlyPastItsLevel) {
    for (const int unlocked : {15, 16, 100, 101}) {
        CommonDefine::SetUnlockedStage(unlocked);
        Run("scene Title\nwait 0.1");
        EXPECT_EQ(bool(FindObject("DrawMode")), unlocked > 15) << unlocked;
        EXPECT_EQ(bool(FindObject("HardMode")), unlocked > 100) << unlocked;
    }
}

TEST_F(MenusTest, ANewModesButtonSlidesInOnceAndThenOnlySways) {
    CommonDefine::SetUnlockedStage(16);
    for (const float leftmost : {-300, 0}) {
        Run("scene Title");
        std::vector<float> offsets;
        for (int frame = 0; frame < 240; ++frame, player->Frame())
            offsets.push_back(FindObject("DrawMode")->Position().x - FindObject("DrawPlace")->Position().x);
        EXPECT_NEAR(std::ranges::min(offsets), leftmost, 15);
        EXPECT_NEAR(std::ranges::max(offsets), 25, 1);
    }
}

TEST_F(MenusTest, TheDeveloperUnlocksStopEveryTweenAndThenSwayTheModeButtonsButLeaveTheLabel) {
    for (const auto& [operation, unlocked] : {std::pair{"UnlockStage99", 213}, {"Clear244Normal", 272}}) {
        Run("scene Title\nwait 0.1");
        const auto label = [] { return FindObject("Unlocked")->Get<Label>()->Text(); };
        const std::string shown = label();
        const Tween other = Tween::MoveXTo(*FindObject("Title"), 5, 10);
        Run(fmt::format("message Title {}\nwait 0.1", operation));
        EXPECT_FALSE(other.IsPlaying()) << operation;
        EXPECT_EQ(CommonDefine::GetUnlockedStage(), unlocked);
        EXPECT_EQ(label(), shown) << operation;
        const float before = FindObject("HardMode")->Position().x;
        Run("wait 0.3");
        EXPECT_NE(FindObject("HardMode")->Position().x, before) << operation;
    }
}

TEST_F(MenusTest, TheSkinsBadgeNeedsThePriceAndSomethingLeftToBuy) {
    const auto hasBadge = [&](int coins) {
        UserData::SetCoin(coins);
        player->Frame();
        return bool(FindObject("Alert"));
    };
    EXPECT_FALSE(hasBadge(999));
    for (int id = 2; id <= 11; ++id) UserData::SetOwedSkinCylinder(id), UserData::SetOwedSkinUdon(id);
    EXPECT_TRUE(hasBadge(1000));
    UserData::SetOwedSkinUdon(12);
    EXPECT_FALSE(hasBadge(1000));
}

TEST_F(MenusTest, ALevelSelectListsItsLevelsAndOpensAtTheCurrentOne) {
    for (const auto& [scene, last] : {std::pair("LevelSelect", 272), {"LevelSelectHard", 213}}) {
        for (const int stage : {1, 6, 137, last}) {
            Run(fmt::format("stage {}\nscene {}\nwait 0.1", stage, scene));
            const auto tile = FindObject(fmt::format("Level{}", stage));
            ASSERT_TRUE(tile);
            EXPECT_EQ(Pointers::WidgetAt(UiRoot::ToScreen().Point(tile->Position())).Get(), tile->Get<Button>().Get())
                << scene << stage;
        }
        EXPECT_FALSE(FindObject(fmt::format("Level{}", last + 1)));
    }
}

TEST_F(MenusTest, ALockedLevelShowsItsNumberAndItsLockButTakesNoTap) {
    CommonDefine::SetUnlockedStage(3);
    CommonDefine::SetUnlockedStageHard(5);
    for (const auto& [scene, open] : {std::pair("LevelSelect", 3), {"LevelSelectHard", 5}}) {
        for (const int stage : {open, open + 1}) {
            SCOPED_TRACE(fmt::format("{} {}", scene, stage));
            Run(fmt::format("scene {}\nwait 0.1", scene));
            const auto tile = FindObject(fmt::format("Level{}", stage));
            ASSERT_TRUE(tile);
            EXPECT_THAT(ShownTexts(), ::testing::Contains(std::to_string(stage)));
            EXPECT_EQ(tile->Get<Picture>()->GetSprite().Name().ends_with("_lock"), stage > open);
            Run(fmt::format("tap Level{}\nwait 0.1", stage));
            EXPECT_EQ(Scenes::IsLoaded("Game"), stage == open);
        }
    }
}

TEST_F(MenusTest, AShutDrawGroupOrStageWearsItsGreyFrameAndTakesNoTap) {
    const auto frameOf = [](std::string_view card) { return FindObject(card)->Get<Picture>()->GetSprite().Name(); };
    // The second group needs 24 stars.
    for (const int total : {23, 24}) {
        SCOPED_TRACE(total);
        const bool isOpen = total == 24;
        Prefs::SetInt(Define::KEY_COUNT_TOTAL_STAR, total);
        Run("scene YVM_LevelSelect\nwait 0.1");
        EXPECT_TRUE(frameOf("Group2").ends_with(isOpen ? "stage_bg_1" : "stage_bg_2"));
        EXPECT_EQ(StarRecord::StarsOf(11), isOpen ? 0 : StarRecord::LOCKED);
        Run("tap Group2\nwait 0.1");
        EXPECT_EQ(Scenes::IsLoaded("YVM_StageSelect"), isOpen);
    }

    Prefs::SetInt(fmt::format("KEY_STAR_OF_STAGE_{}", 21), 2);
    Prefs::SetInt(fmt::format("KEY_STAR_OF_STAGE_{}", 22), 0);
    Prefs::SetInt(Define::KEY_SEND_LEVEL_GROUP, 3);
    Run("scene YVM_StageSelect\nwait 0.1");
    EXPECT_TRUE(frameOf("Stage1").ends_with("stage_score_on"));
    for (const int star : {0, 1, 2})
        EXPECT_EQ(FindObject(fmt::format("Star{}", star))->Get<Picture>()->GetSprite().Name().ends_with("star_on"),
                  star < 2);
    for (const auto& [card, isOpen] : {std::pair("Stage3", false), {"Stage2", true}}) {
        SCOPED_TRACE(card);
        EXPECT_TRUE(frameOf(card).ends_with("stage_score_off"));
        Run(fmt::format("tap {}\nwait 0.1", card));
        EXPECT_EQ(Scenes::IsLoaded("YVM_Game"), isOpen);
    }
}

TEST_F(MenusTest, TheDrawGroupListOpensAtTheHighestOpenGroup) {
    const auto placedFor = [this](int highest) {
        Prefs::SetInt(Define::KEY_COUNT_TOTAL_STAR, Define::STAR_UNLOCK_LEVEL[highest - 1]);
        MainManager::Instance()->levelSelectCurrentScrollViewContentY = -1;
        Run("scene YVM_LevelSelect\nwait 0.1");
        return FindAll<ScrollView>().at(0)->ContentPosition();
    };
    const float top = placedFor(1);
    // Past the eleventh group the list shows its last full row, without the offset that keeps the group lower.
    for (const auto& [highest, way] : {std::pair(3, 540.f), {11, 3500.f}, {12, 3700.f}, {13, 3700.f}})
        EXPECT_FLOAT_EQ(placedFor(highest) - top, way) << highest;
}

TEST_F(MenusTest, TheSkinsOpenAtTheRowOfTheCupInUseAndStayThereAcrossTheTabs) {
    const auto scroll = [] { return FindObject("ScrollBar")->Get<ScrollBar>()->Value(); };
    for (const auto& [cup, value] : {std::pair{1, 0.f}, {4, 0.f}, {5, 0.25f}, {12, 0.5f}, {13, 0.75f}, {18, 1.f}}) {
        UserData::SetOwedSkinCylinder(cup);
        UserData::SetSkinCylinder(cup);
        Run("scene Skin\nwait 0.1");
        EXPECT_FLOAT_EQ(scroll(), value) << cup;
    }
    Run("tap StrandTab\nwait 0.1");
    EXPECT_FLOAT_EQ(scroll(), 1);
}

TEST_F(MenusTest, AMilestoneSkinTakesItsLockWhenTheScreenOpens) {
    Run("scene Skin\nwait 0.1");
    UserData::SetOwedSkinCylinder(12);
    UserData::SetSkinCylinder(2);
    Run("message Skin12 OnClick\nwait 0.1");
    EXPECT_EQ(UserData::SkinCylinder(), 2);
    const auto tellsHowToWin = [] { return FindObject("Skin12")->FindChild("HowToWin")->IsActiveSelf(); };
    EXPECT_TRUE(tellsHowToWin());
    Run("scene Skin\nwait 0.1\nmessage Skin12 OnClick\nwait 0.1");
    EXPECT_EQ(UserData::SkinCylinder(), 12);
    EXPECT_FALSE(tellsHowToWin());
}

TEST_F(MenusTest, TheSkinsBackButtonGoesByTheSceneThatCameBefore) {
    for (const auto& [before, isOnTop] : {std::pair{"", true},
                                          {"Game", true},
                                          {"Result", true},
                                          {"YVM_Result", true},
                                          {"YVM_Game", true},
                                          {"Title", false},
                                          {"LevelSelect", false}}) {
        Run("scene Result\nwait 0.5\ntap SkinTouched\nwait 0.2");
        ASSERT_TRUE(Scenes::IsLoaded("Skin"));
        SceneNavigator::Instance()->SetBeforeSceneName(before);
        Run("tap BackButtonClick\nwait 0.2");
        EXPECT_FALSE(Scenes::IsLoaded("Skin")) << before;
        EXPECT_EQ(Scenes::IsLoaded("Result"), isOnTop) << before;
        EXPECT_EQ(Scenes::IsLoaded("Title"), !isOnTop) << before;
    }
}

TEST_F(MenusTest, ABoughtSkinIsWornInPlay) {
    UserData::SetCoin(1000);
    Run("tap Skins\ntap Skin3\ntap Back\ntap NormalTouched\nuntil Stage1\nwait 0.5");
    EXPECT_TRUE(std::ranges::any_of(FindAll<SpriteRenderer>(), [](const auto& renderer) {
        return renderer->GetSprite() == SkinData::CylinderFront(3);
    }));
}

TEST_F(MenusTest, ATrialCountsDownAndItsSkinComesOffForGood) {
    UserData::SetOwedSkinCylinder(2);
    CommonDefine::SetCurrentCylinderTrial(SkinTrial{4, DateTime::Now().AddDays(1)}.ToText());
    // The skin chosen last before the trial skin is the one that comes back.
    Run("tap Skins\ntap Skin2\ntap Skin4\nstate\nexpect 23:59:5");
    EXPECT_EQ(UserData::SkinCylinder(), 4);
    EXPECT_FALSE(UserData::IsOwedSkinCylinder(4));

    Run("hours 24\nwait 0.1\ntap Skin4\nwait 0.5\ntap OnNoClick");
    Launch();
    EXPECT_EQ(UserData::SkinCylinder(), 2);
    EXPECT_EQ(CommonDefine::GetCurrentCylinderTrial(), "");
}

TEST_F(MenusTest, ThePagedMenuOpensAtTheCurrentStageAndStopsAtItsEnds) {
    UserData::SetHighScore(15);
    Run("stage 272\nscene ModeSelect\nwait 0.1\nstate\nreject NextTable");
    EXPECT_EQ(FindObject("Tables")->ChildCount(), 19);
    // The last table, which holds 271 and 272.
    EXPECT_FLOAT_EQ(FindObject("Tables")->LocalPosition().x, -1200 * 18);
    // A stage of the endless order opens past it, as its number says.
    Run("stage 300\nscene ModeSelect\nwait 0.1\nstate\nreject NextTable\nexpect BackTable");
    EXPECT_FLOAT_EQ(FindObject("Tables")->LocalPosition().x, -1200 * 19);
    Run("stage 16\nscene ModeSelect\nwait 0.1\nstate\nexpect 00016\nreject 00017\nexpect \"1500\"");
    Run("tap BackTable\nwait 0.4\nstate\nreject BackTable\ntap 00003\nuntil Stage3 1");
}

TEST_F(MenusTest, TheLoadBarFillsInFourToFiveSecondsBeforeTheLevelCanStart) {
    Run("scene ModeSelect\ntap Run\nwait 3.8\nstate\nexpect \"buttons\":[]");
    EXPECT_LT(FindFirst<ProgressBar>()->Value(), 1);
    Run("wait 1.3");
    EXPECT_NEAR(FindFirst<ProgressBar>()->Value(), 1, 1e-4);
    Run("tap LoadEndButtonAssistant\nuntil Stage1 1");
}

TEST_F(MenusTest, TheDeveloperPanelStopsAtTheFirstStage) {
    for (const int stage : {2, 1}) {
        CacheData::SetStageNo(stage);
        Show("{use: UI/Menu/LevelDeveloperPanel, DeveloperOnly: remove}");
        Run(fmt::format("state\nexpect True level: {}\ntap PreviousStage", stage));
        EXPECT_EQ(CacheData::StageNo(), 1);
    }
}

}  // namespace
}  // namespace vermel
