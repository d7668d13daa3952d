/*
 * Plays levels to their end and checks what follows: the next scene, an offered skip, its price,
 * and the countdown that runs meanwhile. Enter starts a level from a described save, and Fail
 * loses it and waits until the offer can be up. SecondsUntilLeft then steps frames until the level
 * asks for another scene, so it measures from the moment it is called. Coins and flags are read
 * last, to see who paid.
 */
#include <fmt/core.h>

#include "app/cache_data.h"
#include "engine/core/scenes.h"
#include "engine/ui/picture.h"
#include "platform/ad_manager.h"
#include "play/hud/circular_timer.h"
#include "support/level_test.h"

namespace vermel {
namespace {

using ::testing::IsSupersetOf;

class GameManagerTest : public LevelTest {
protected:
    void Fail(const LevelPlay& play, int coins = 0) {
        Enter(play, coins);
        Game().GameEnd(false);
        // A failure without an offer leaves after 0.9 seconds, so after a full second a level that
        // is still there is showing one.
        player->Pass(1);
    }

    /// The seconds until the level asks for the next scene.
    float SecondsUntilLeft() {
        // Clearing the name first makes the next name that appears the sign of leaving. A level
        // that never leaves ends the loop at 600 frames and does not hang the test.
        SceneNavigator::Instance()->SetBeforeSceneName("");
        int frames = 0;
        for (; frames < 600 && SceneNavigator::Instance()->BeforeSceneName().empty(); ++frames) player->Frame();
        return float(frames) * Time::FRAME;
    }
};

TEST_F(GameManagerTest, TheFirstEndDecidesAndAPausedLevelCannotEnd) {
    Enter({.stage = 2});
    std::vector<bool> ends;
    Game().OnGameEnd.Add(&Game(), [&](bool isClear) { ends.push_back(isClear); });
    Game().Pause();
    // An end during a pause is dropped, not kept for later: after resuming, the only end heard is
    // the clear. The failure straight after that clear is dropped as well.
    Game().GameEnd(false);
    Tap("ResumeTouched");

    Game().GameEnd(true);
    Game().GameEnd(false);
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_TRUE(IsShown("Confetti"));
    EXPECT_NEAR(SecondsUntilLeft(), 1.5f, 0.05f);
    EXPECT_TRUE(CacheData::IsClear());
}

TEST_F(GameManagerTest, AnEndlessStageOfAFreshSavePlaysALevelOfItsOwnBlock) {
    for (const int stage : {273, 544}) {
        Enter({.stage = stage});
        const int level = UserData::GetEndlessValueForStage(stage).first;
        // The level goes into the scene's name, so that a level of 7 means Stage7. A value below 1
        // stops the test here, before a senseless name is looked up.
        ASSERT_GE(level, 1) << stage;
        EXPECT_TRUE(Scenes::IsLoaded(fmt::format("Stage{}", level))) << stage;
    }
}

TEST_F(GameManagerTest, OnlyAFirstMainModeFailureWithAVideoAtHandIsOfferedASkip) {
    // Each case breaks a single condition for the offer and so leaves after 0.9 seconds. The plain
    // failure after the loop meets them all and gets the popup.
    const std::pair<const char*, LevelPlay> cases[] = {
        {"hard mode", {.mode = CommonDefine::GameMode::Hard, .stage = 2}},
        {"no video", {.setup = {.hasVideo = false}, .stage = 2}},
        {"cleared before", {.setup = {.prefs = {"Is_Clear_Stage_2=1"}}, .stage = 2}},
        {"skipped before", {.setup = {.prefs = {"show_hint_for_stage2=1"}}, .stage = 2}},
    };
    for (const auto& [why, play] : cases) {
        Enter(play);
        Game().GameEnd(false);
        EXPECT_NEAR(SecondsUntilLeft(), 0.9f, 0.05f) << why;
    }
    Fail({.stage = 2});
    EXPECT_TRUE(IsShown("SkipPopup"));
}

TEST_F(GameManagerTest, ExactlyThePricePaysForASkip) {
    // The skip costs 300, so this leaves exactly 0 and would catch a check that asks for more than
    // the price. The paid skip raises the same flag as a watched reward video.
    Fail({.stage = 2}, 300);
    Game().SkipStage();
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_TRUE(AdManager::Instance()->IsRewardVideoSuccess);
}

TEST_F(GameManagerTest, TheCountdownStepsAtOnceAndAResumeWithoutAHoldChangesNothing) {
    Enter({.stage = 2});
    Game().GameEnd(false);
    for (int frame = 0; frame < 600 && !IsShown("Countdown"); ++frame) player->Frame();
    const auto countdown = FindObject("Countdown");
    ASSERT_TRUE(countdown);
    // The ring has already lost one frame's share of its five seconds when it is first seen, so it
    // does not stand full for a frame.
    EXPECT_NEAR(countdown->Get<Picture>()->FillAmount(), 1 - Time::FRAME / 5, 1e-4f);
    // Nothing was holding the countdown. The call must neither restart it nor make it run faster,
    // so the level still leaves after five seconds.
    countdown->Get<CircularTimer>()->ActiveCountDown(true);
    EXPECT_NEAR(SecondsUntilLeft(), 5, 0.05f);
    EXPECT_EQ(countdown->Get<Picture>()->FillAmount(), 0);
}

TEST_F(GameManagerTest, TooFewCoinsHoldTheCountdownUnderThePopup) {
    Fail({.stage = 2}, 299);
    Tap("SkipByCoins");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"300", "299", "to be able to Skip."}));
    const auto ring = FindObject("Countdown")->Get<Picture>();
    const float left = ring->FillAmount();
    // Six seconds are longer than the whole countdown. If the popup did not hold it, the level
    // would have left and the ring would be gone.
    player->Pass(6);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->FillAmount(), left);

    Tap("OnNoClick");
    EXPECT_FALSE(IsShown("ItemPanel"));
    // The fill is the share of the five seconds still left: 0.8 would mean four more seconds.
    EXPECT_NEAR(SecondsUntilLeft(), 5 * left, 0.2f);
    EXPECT_FALSE(AdManager::Instance()->IsRewardVideoSuccess);
    EXPECT_EQ(UserData::Coin(), 299);
}

}  // namespace
}  // namespace vermel
