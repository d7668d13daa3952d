/*
 * Launches the whole game and checks what a start leaves behind: the scene, the calls gathered in
 * `bootCalls` and the values in the store. `Launch` starts it again over the same store, so what
 * one run has written is what the next one finds, and the order of the launches within a test
 * matters. The last test boots a bare engine instead, to show that the game gets by without its
 * plug-in.
 */
#include "app/scene_navigator.h"
#include "engine/media/audio_source.h"
#include "engine/storage/prefs.h"
#include "platform/ad_manager.h"
#include "platform/bgm_manager.h"
#include "platform/platform_manager.h"
#include "save/user_data.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace vermel {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheFirstStartGoesThroughLoadingToTheTitleAndSeedsTheStore) {
    EXPECT_NEAR(Time::Now(), 3.05, 0.05);
    EXPECT_EQ(SceneNavigator::Instance()->BeforeSceneName(), "Loading");
    EXPECT_EQ(bootCalls, (Calls{R"(["checkCanShowGDPR"])", R"(["updateAd",0])", R"(["getChannel"])"}));
    // The fallback of -1 tells a missing key from one that was seeded with 0.
    for (const auto& [key, value] : {std::pair{"KEY_STAR_OF_STAGE_1", 0},
                                     {"KEY_UNLOCKED_LEVEL_GROUP", 1},
                                     {"KEY_NEARLY_STAGE", 1},
                                     {"key_retention_count", 0}})
        EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_TRUE(Prefs::HasKey("key_install_date"));

    // The seeds may fill only what is missing: a 7 saved by the player must not go back to 1 at
    // the next start.
    Prefs::SetInt("KEY_NEARLY_STAGE", 7);
    Prefs::Save();
    Launch();
    EXPECT_EQ(Prefs::GetInt("KEY_NEARLY_STAGE"), 7);
}

TEST_F(StartUpTest, StateSurvivesQuittingTheBackgroundAndAFadedChangeButNotACrash) {
    // Sets the coins in one run, leaves it in the given way and reads them in the next, so a
    // result equal to `coins` means that leaving saved them.
    const auto coinsAfter = [&](int coins, const std::function<void()>& leave) {
        UserData::SetCoin(coins);
        leave();
        Launch();
        return UserData::Coin();
    };
    EXPECT_EQ(coinsAfter(1, [&] { player->GetEngine().Quit(); }), 1);
    EXPECT_EQ(coinsAfter(2, [&] { Run("background"); }), 2);
    EXPECT_EQ(coinsAfter(3, [&] { SceneNavigator::Instance()->MoveSceneFade("Loading"), Run("until Loading 1"); }), 3);
    // Nothing saves before this launch, so the 4 is lost and the 3 of the line before comes back.
    EXPECT_EQ(coinsAfter(4, [] {}), 3);
    // Leaving does nothing here either, so the purchase itself must have saved: 120 + 50 = 170.
    EXPECT_EQ(coinsAfter(120, [] { AdManager::Instance()->BuyCoinSuccess(50); }), 170);
}

TEST_F(StartUpTest, NothingAsksForSoundThoughTheMusicIsThere) {
    const auto isSilent = [] {
        return std::ranges::none_of(FindAll<AudioSource>(), [](const auto& source) { return source->IsPlaying(); });
    };
    Run("tap Levels\ntap Back\ntap NormalTouched\nuntil Stage1 1\nwait 2");
    EXPECT_TRUE(isSilent());
    // Shows that `isSilent` can fail at all, as it would also hold if no source were found.
    BGMManager::Instance()->PlayBGM("Theme");
    EXPECT_FALSE(isSilent());
}

TEST_F(StartUpTest, RetentionIsReportedOnceForEachNewWholeDay) {
    player->GetEngine().Quit();
    const std::int64_t installed = Device::Current().LocalMicroseconds();
    // The cases build on one another. 3.9 days count as 3 and are reported, 3.95 is still day 3
    // and is not, and 4.2 is day 4. A clock set back by 6.5 days counts by its distance, as 6.
    for (const auto& [days, reported] : {std::pair{0.9, 0}, {3.9, 3}, {3.95, 0}, {4.2, 4}, {-6.5, 6}}) {
        Launch({.device = {.clock = [now = installed + std::int64_t(days * 86400e6)] { return now; }}});
        // A report comes before the other calls of the boot, so the first call alone tells whether
        // there was one.
        EXPECT_EQ(bootCalls.front(),
                  reported ? R"(["reportRetentionCount",)" + std::to_string(reported) + "]" : R"(["checkCanShowGDPR"])")
            << days;
        player->GetEngine().Quit();
    }
}

TEST_F(StartUpTest, AFadeRunsAtTimeScaleZeroDropsASecondChangeAndRestoresTime) {
    Time::SetScale(0);
    SceneNavigator::Instance()->MoveSceneFade("Loading");
    SceneNavigator::Instance()->MoveSceneFade("Shop");
    Run("wait 0.15");
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    Run("wait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(Time::Scale(), 1);
}

using NoPluginTest = EngineTest;

TEST_F(NoPluginTest, TheGameBootsAndHasNoVideoAndNoChannel) {
    engine->Boot();
    Pass(3.2f);
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    PlatformManager& platform = PlatformManager::GetInstance();
    EXPECT_FALSE(platform.CheckCanShowVideo(PlatformManager::TYPE_AD_ReAward));
    EXPECT_EQ(platform.getChannel(), "");
    // The callback fails the test if it runs: with no video to show, neither this call nor the
    // answer "0" below may grant the reward.
    platform.showAd(PlatformManager::TYPE_AD_ReAward, &Find("MainManager"), [] { ADD_FAILURE(); });
    platform.AndroidToGameADCallBack("0");
}

}  // namespace
}  // namespace vermel
