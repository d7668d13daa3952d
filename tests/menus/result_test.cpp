#include <gmock/gmock.h>

#include "app/cache_data.h"
#include "app/main_manager.h"
#include "app/skin_data.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "menus/rewards/skin_trial_widgets.h"
#include "platform/ad_manager.h"
#include "platform/reward_video_listener.h"
#include "playtest/player.h"
#include "playtest/screen_reader.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Mode = CommonDefine::GameMode;

enum class Outcome { Clear, Fail, Skip };

class ResultTest : public ::testing::Test {
protected:
    ResultTest() { player.Frame(); }

    /// Arrives as from a level. The screen's draw between the ordinary and the special rewards is `draw`.
    void Visit(int stage, Outcome outcome, int draw = 0) {
        CacheData::SetStageNo(stage);
        CacheData::SetIsClear(outcome == Outcome::Clear);
        AdManager::Instance()->IsRewardVideoSuccess = outcome == Outcome::Skip;
        Scenes::OnLoaded.Add(&*AdManager::Instance(), [draw](int) { RigNextDraw(draw); });
        Scenes::Load("Result");
        player.Pass(1.5f);
    }

    static void RigNextDraw(int draw) {
        std::uint64_t seed = 0;
        do Random::Seed(++seed);
        while (Random::Range(0, 100) != draw);
        Random::Seed(seed);
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& button : ReachableButtons()) names.push_back(button->Object().Name());
        return names;
    }

    void WaitForButton(const std::string& button) {
        for (int frame = 0; frame < 900 && std::ranges::count(Buttons(), button) == 0; ++frame) player.Frame();
    }

    void Watch(const std::string& button) {
        player.Tap(button);
        player.GetPlugin().FinishVideo(true);
        player.Pass(0.5f);
    }

    Player player;
};

TEST_F(ResultTest, EachOutcomeUnlocksAndOffersWhatItShould) {
    const struct {
        Mode mode;
        int stage;
        Outcome outcome;
        int unlocked;
        bool isRecorded;
        std::vector<std::string> buttons;
        std::string banner;
        std::string line;
    } cases[] = {
        {Mode::Normal,
         7,
         Outcome::Clear,
         8,
         true,
         {"Next", "Home", "Skins", "RouletteButton"},
         "通关!!",
         "ending_line"},
        {Mode::Normal,
         8,
         Outcome::Fail,
         8,
         false,
         {"Retry", "Hint", "Home", "Skins", "RouletteButton"},
         "游戏结束",
         "ending_line_2"},
        {Mode::Normal,
         9,
         Outcome::Skip,
         10,
         false,
         {"Next", "Home", "Skins", "RouletteButton"},
         "通关!!",
         "ending_line"},
        {Mode::Normal, 272, Outcome::Clear, 273, true, {"Next", "Home", "Skins"}, "通关!!", "ending_line"},
        {Mode::Hard,
         11,
         Outcome::Clear,
         12,
         false,
         {"Next", "Home", "Select", "RetrySmall", "Skins", "RouletteButton"},
         "通关!!",
         "ending_line"},
        {Mode::Hard,
         213,
         Outcome::Skip,
         214,
         false,
         {"Home", "Select", "RetrySmall", "Skins", "RouletteButton"},
         "通关!!",
         "ending_line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        CommonDefine::SetCurrentGameMode(c.mode);
        CommonDefine::SetUnlockedStage(c.stage);
        CommonDefine::SetUnlockedStageHard(c.stage);
        CommonDefine::SetCurrentRewardIndex(1);
        Visit(c.stage, c.outcome);
        EXPECT_EQ(CommonDefine::GetUnlockedStage(), c.mode == Mode::Normal ? c.unlocked : c.stage);
        EXPECT_EQ(CommonDefine::GetUnlockedStageHard(), c.mode == Mode::Hard ? c.unlocked : c.stage);
        EXPECT_EQ(CommonDefine::IsClearStage(c.stage), c.isRecorded);
        EXPECT_EQ(CommonDefine::IsShowHintForStage(c.stage), c.outcome == Outcome::Skip);
        EXPECT_EQ(Buttons(), c.buttons);
        const auto banner = FindObject("Banner");
        EXPECT_EQ(banner->FindChild("Content/Label")->Get<Label>()->Text(), c.banner);
        EXPECT_EQ(banner->FindChild("Cloth")->Get<Picture>()->GetSprite().Name(), c.line);
    }
}

TEST_F(ResultTest, NextAlwaysBouncesInAndGoesOutOfSightOnlyAfterTheLastDrawLevelIsPassed) {
    const struct {
        Mode mode;
        int stage;
        Outcome outcome;
        bool isBounced;
        bool isNextReached;
    } cases[] = {
        {Mode::Normal, 9, Outcome::Skip, true, true},           {Mode::Normal, 9, Outcome::Clear, true, true},
        {Mode::ILoveVermel, 5, Outcome::Clear, true, true},     {Mode::ILoveVermel, 130, Outcome::Fail, false, true},
        {Mode::ILoveVermel, 130, Outcome::Clear, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        CommonDefine::SetCurrentGameMode(c.mode);
        Prefs::SetInt("KEY_CURRENT_STAR", 1);
        CacheData::SetStageNo(c.stage);
        CacheData::SetIsClear(c.outcome == Outcome::Clear);
        AdManager::Instance()->IsRewardVideoSuccess = c.outcome == Outcome::Skip;
        Scenes::Load(c.mode == Mode::Normal ? "Result" : "YVM_Result");
        float smallest = 1;
        for (int frame = 0; frame < 90; ++frame, player.Frame())
            if (const auto next = FindObject("Next")) smallest = std::min(smallest, next->LocalScale().x);
        EXPECT_EQ(smallest < 0.5f, c.isBounced);
        EXPECT_EQ(std::ranges::count(Buttons(), "Next"), c.isNextReached);
    }
}

TEST_F(ResultTest, RewardsRotateAndRunningTrialsPassTheirTurn) {
    const auto offer = [&](int draw) {
        Visit(1, Outcome::Fail, draw);
        return Buttons().back();
    };
    EXPECT_EQ(offer(0), "RouletteButton");
    EXPECT_EQ(offer(91), "SpecialRouletteButton");
    EXPECT_EQ(offer(96), "SpecialGachaButton");
    EXPECT_EQ(offer(90), "GachaButton");
    for (int id = 2; id <= 10; ++id) UserData::SetOwedSkinCylinder(id);
    ASSERT_EQ(offer(0), "CylinderSkinTrial");
    Watch("CylinderSkinTrial");
    EXPECT_EQ(UserData::SkinCylinder(), 11);
    ASSERT_EQ(offer(0), "UdonSkinTrial");
    Watch("UdonSkinTrial");
    for (const char* expected : {"RouletteButton", "GachaButton", "RouletteButton", "GachaButton"})
        EXPECT_EQ(offer(0), expected);
}

TEST_F(ResultTest, AMilestoneGivesItsSkinFromTheNextToWinOnWhetherOrNotItIsOwned) {
    CommonDefine::SetCurrentGameMode(Mode::Hard);
    const struct {
        int nextSkin;
        int stage;
        bool isOwned;
        int granted;  // 0 for none
        int nextAfter;
    } cases[] = {
        {1, 30, false, 12, 2}, {1, 60, false, 13, 3}, {1, 60, true, 13, 3},  {2, 30, false, 0, 2},
        {3, 30, false, 0, 3},  {3, 60, false, 0, 3},  {3, 90, false, 14, 4}, {1, 31, false, 0, 1},
        {7, 213, true, 18, 8}, {8, 213, false, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "next " << c.nextSkin << ", stage " << c.stage);
        CommonDefine::SetNextHardSkin(c.nextSkin);
        CommonDefine::SetUnlockedStageHard(c.stage);
        if (c.isOwned) UserData::SetOwedSkinCylinder(c.granted);
        MainManager::Instance()->CurrentSkinReward = 0;
        Visit(c.stage, Outcome::Clear);
        EXPECT_EQ(Scenes::IsLoaded("RewardCase"), c.granted != 0);
        EXPECT_EQ(MainManager::Instance()->CurrentSkinReward, c.granted);
        EXPECT_TRUE(c.granted == 0 || UserData::IsOwedSkinCylinder(c.granted));
        EXPECT_EQ(CommonDefine::GetNextHardSkin(), c.nextAfter);
    }
    EXPECT_FALSE(UserData::IsOwedSkinCylinder(15));
}

TEST_F(ResultTest, TheRewardCaseOffersTheSkinWonAndThePanelCountsIt) {
    CommonDefine::SetCurrentGameMode(Mode::Hard);
    CommonDefine::SetUnlockedStageHard(60);
    Visit(60, Outcome::Clear);
    player.Tap("CancelTouched");
    EXPECT_TRUE(UserData::IsOwedSkinCylinder(13));
    EXPECT_EQ(UserData::SkinCylinder(), 1);
    Visit(61, Outcome::Fail);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"2/7", "0/30"}));

    CommonDefine::SetUnlockedStageHard(90);
    Visit(90, Outcome::Clear);
    player.Tap("UseSkinTouched");
    EXPECT_EQ(UserData::SkinCylinder(), 14);
    EXPECT_FALSE(UserData::IsOwedSkinCylinder(12));

    CommonDefine::SetNextHardSkin(7);
    CommonDefine::SetUnlockedStageHard(212);
    Visit(212, Outcome::Clear);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"6/7", "32/33"}));
    Visit(213, Outcome::Clear);
    EXPECT_TRUE(UserData::IsOwedSkinCylinder(18));
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"All clear!", "More coming soon!"}));
}

TEST_F(ResultTest, AContinueOnTheLastHardLevelPassesItOverWithoutNextAndLeavesThePanelAsItWas) {
    CommonDefine::SetCurrentGameMode(Mode::Hard);
    CommonDefine::SetNextHardSkin(7);
    CommonDefine::SetUnlockedStageHard(213);
    Visit(213, Outcome::Fail);
    const auto panel = ShownTexts();
    ASSERT_THAT(panel, Contains("6/7"));
    player.Tap("HintTouched");
    Watch("acceptContinueTouched");
    EXPECT_EQ(CommonDefine::GetUnlockedStageHard(), 214);
    EXPECT_TRUE(CommonDefine::IsShowHintForStage(213));
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Select", "Skins", "RouletteButton"));
    EXPECT_THAT(ShownTexts(), Contains("6/7"));
    EXPECT_THAT(ShownTexts(), Not(Contains("More coming soon!")));
    EXPECT_THAT(ShownTexts(), Not(Contains("All clear!")));
}

TEST_F(ResultTest, ATrialButtonKeepsItsLastCupForACupWithoutPictures) {
    CommonDefine::SetCurrentRewardIndex(3);
    Visit(1, Outcome::Fail);
    const auto button = FindObject("CylinderSkinTrial");
    const auto shows = [&](int id) {
        return std::ranges::any_of(button->GetAllInChildren<Picture>(), [&](const auto& picture) {
            return picture->GetSprite() == SkinData::CylinderFront(id);
        });
    };
    button->Get<EndingBtnSkin>()->UpdateSkinIndex(true, 5);
    for (const int unknown : {0, 19, -3}) button->Get<EndingBtnSkin>()->UpdateSkinIndex(true, unknown);
    EXPECT_TRUE(shows(5));
    EXPECT_FALSE(shows(1));
    button->Get<EndingBtnSkin>()->UpdateSkinIndex(true, 7);
    EXPECT_TRUE(shows(7));
}

TEST_F(ResultTest, ANewModeIsAnnouncedOnce) {
    for (const auto& [stage, titleButton] : {std::pair{100, 1}, {15, 2}}) {
        Visit(stage, Outcome::Fail);
        EXPECT_THAT(Buttons(), Not(Contains("ToTitle")));
        Visit(stage, Outcome::Clear);
        EXPECT_THAT(Buttons(), ElementsAre("CloseButton", "ToTitle"));
        EXPECT_TRUE(CommonDefine::ShouldRunAnimationFor(titleButton));
        Visit(stage, Outcome::Clear);
        EXPECT_THAT(Buttons(), Contains("Next"));
    }
}

TEST_F(ResultTest, TheWheelRestsOnThePrizeItPays) {
    for (const auto& [offerDraw, factor] : {std::pair{0, 1}, {91, 2}}) {
        Visit(1, Outcome::Fail, offerDraw);
        for (const auto& [draw, prize] :
             {std::pair{0, 300}, {3, 250}, {4, 200}, {19, 150}, {20, 100}, {90, 50}, {91, 25}}) {
            Watch(draw != 0 ? "Again" : factor == 1 ? "RouletteButton" : "SpecialRouletteButton");
            UserData::SetCoin(0);
            RigNextDraw(draw);
            player.Tap("Spin");
            player.Pass(9);
            EXPECT_EQ(UserData::Coin(), prize * factor);

            auto amounts = FindAll<Label>();
            std::erase_if(amounts, [](const auto& label) { return label->Object().Name() != "Amount"; });
            const auto top =
                std::ranges::max(amounts, {}, [](const auto& label) { return label->Object().Position().y; });
            EXPECT_EQ(top->Text(), std::to_string(prize * factor));
        }
    }
}

TEST_F(ResultTest, SpinAgainPutsNoThanksOffTillItsVideoIsOverAndAsksWhileAListenerWaits) {
    Visit(1, Outcome::Fail);
    Watch("RouletteButton");
    player.Tap("Spin");
    WaitForButton("Again");

    FindObject("Roulette")->Add<RewardVideoListener>();
    player.Tap("Again");
    EXPECT_TRUE(player.GetPlugin().IsShowingVideo());
    player.Pass(1.5f);
    EXPECT_THAT(Buttons(), Not(Contains("NoThanks")));
    player.GetPlugin().FinishVideo(false);
    player.Pass(0.2f);
    EXPECT_THAT(Buttons(), Contains("NoThanks"));
}

TEST_F(ResultTest, TheGachaReportsTheButtonTappedAndKeepsEveryRollsPrizeLabel) {
    const auto prizeLabels = [] {
        return std::ranges::count_if(FindAll<Label>(), [](const auto& label) {
            return label->Object().Name() == "Won" && label->Object().Parent()->Name() == "Content";
        });
    };
    Visit(1, Outcome::Fail, 96);
    player.GetPlugin().TakeCalls();
    Watch("SpecialGachaButton");
    const auto calls = player.GetPlugin().TakeCalls();
    EXPECT_TRUE(std::ranges::any_of(calls, [](const auto& call) { return call.find("SPGacha_Tap") != call.npos; }));
    for (int roll = 1; roll <= 2; ++roll) {
        player.Tap("Spin");
        WaitForButton("Again");
        player.Pass(3);
        EXPECT_EQ(prizeLabels(), roll);
        if (roll == 1) Watch("Again");
    }
}

TEST_F(ResultTest, TheSpecialGachaPaysDoubleAndCanBeLeftAfterAnEarlyVideoIsClosed) {
    Visit(1, Outcome::Fail, 99);
    Watch("SpecialGachaButton");
    player.Tap("Spin");
    player.Pass(1);
    RigNextDraw(0);
    for (int frame = 0; frame < 600 && Buttons().empty(); ++frame) player.Frame();
    player.Tap("Again");
    player.GetPlugin().FinishVideo(false);
    player.Pass(1.1f);
    player.Tap("NoThanks");
    EXPECT_THAT(Buttons(), Contains("SpecialGachaButton"));
    EXPECT_EQ(UserData::Coin(), 600);
}

}  // namespace
}  // namespace vermel
