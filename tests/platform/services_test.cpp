/*
 * Checks the traffic between the game and the platform plugin in both directions. Requests from
 * the game are read back through TakeCalls as name and arguments, and answers come in as scripted
 * messages or video commands. TakeCalls also empties the record, so each check sees just the calls
 * made since the one before. The tests cover ads and rewards, play counts, the leaderboard,
 * sharing, and the settings for sound and vibration.
 */
#include "Scripts/Constants/AutoCreating/SceneNo.h"
#include "app/scene_navigator.h"
#include "platform/platform_manager.h"
#include "platform/reward_video_listener.h"
#include "save/user_data.h"
#include "support/game_test.h"

namespace vermel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ServicesTest = GameTest;

constexpr int REWARDED = PlatformManager::TYPE_AD_ReAward;

TEST_F(ServicesTest, AnAnswerRunsTheCallbackOfItsRequestOnce) {
    PlatformManager& platform = PlatformManager::GetInstance();
    const Tracked owner;
    std::string rewards;
    platform.showAd(PlatformManager::TYPE_AD_Banner);
    // Each callback adds its own letter, so the string shows which requests were answered and in
    // what order. A question mark would mean that closing the video had run the callback with
    // false.
    platform.showAd(REWARDED, &owner, [&](bool watched) { rewards += watched ? "a" : "?"; });
    Run("video close");
    platform.showAd(REWARDED, &owner, [&] { rewards += "b"; });
    EXPECT_EQ(TakeCalls(), (Calls{R"(["showAd",1,"0"])", R"(["showAd",3,"0"])", R"(["showAd",3,"1"])"}));
    // Watching answers the newer request, number 1, and adds b. The message then repeats the
    // answer for 1, which must add nothing, as its callback has already run.
    Run("video watch\nmessage PlatformBridgeManager AndroidToGameADCallBack 1");
    EXPECT_EQ(rewards, "b");
    // Request 0 was closed without an answer and is still open, so a late answer finds its
    // callback and gives ba.
    Run("message PlatformBridgeManager AndroidToGameADCallBack 0");
    EXPECT_EQ(rewards, "ba");
}

TEST_F(ServicesTest, AVideoHoldsInterstitialsBackUntilTheThirtiethTickOfScaledTime) {
    const auto isInterstitialSent = [&] {
        // Empties the record first, so that the result depends on this request alone.
        TakeCalls();
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_INTERSTITAL);
        return !TakeCalls().empty();
    };
    EXPECT_TRUE(isInterstitialSent());
    PlatformManager::GetInstance().showAd(REWARDED);
    Run("wait 25");
    Time::SetScale(0);
    // These five seconds pass at scale zero and must not release the interstitial, although 30
    // seconds have gone by in all.
    Run("wait 5");
    EXPECT_FALSE(isInterstitialSent());
    Time::SetScale(1);
    Run("wait 1.2");
    EXPECT_TRUE(isInterstitialSent());
}

TEST_F(ServicesTest, OnlyTheExactWordCountsAsWatched) {
    std::vector<bool> results;
    const auto listener = SceneObject::Create("Screen")->Add<RewardVideoListener>();
    listener->Reward.Add(listener.Get(), [&](bool watched) { results.push_back(watched); });
    // The comparison minds the case: True arrives as false. The listener is called both times, so
    // a word that does not match is a refusal and is not ignored.
    Run("message NativeManager ShopAfterRewardVideo True\nmessage NativeManager ShopAfterRewardVideo true");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(ServicesTest, EachResultCountsAPlayAndMilestonesGoToBothChannels) {
    const auto callsAtPlay = [&](int count) {
        // The loaded result scene adds the play itself, so the count is set one lower: 19 becomes
        // 20.
        UserData::SetPlayCount(count - 1);
        SceneNavigator::Instance()->OnLoadedScene.Raise(SceneNo::RESULT);
        return TakeCalls();
    };
    EXPECT_EQ(callsAtPlay(20), (Calls{R"(["ReportSessionPlayCount",20])", R"(["reportToFlurry","PLAY_COUNT:20"])",
                                      R"(["reportToFacebookAnalytic","PLAY_COUNT:20"])", R"(["updateAd",0])"}));
    // A milestone makes four calls: the session count, one for each of the two channels, and the
    // ad update. Other counts leave out the channels and make two, even near misses such as 11 or
    // 110.
    for (const int count : {1, 10, 100, 200, 1'000, 2'000, 100'000}) EXPECT_EQ(callsAtPlay(count).size(), 4u) << count;
    for (const int count : {11, 110, 1'100, 110'000}) EXPECT_EQ(callsAtPlay(count).size(), 2u) << count;
}

TEST_F(ServicesTest, TheLeaderboardBringsItsAdAndAShareLeavesASecondLater) {
    Show(
        "{name: Ranking, use: UI/Button, RankingButtonAssistant: {}},"
        "{name: Share, use: UI/Button, at: [0, 200], TweetButtonAssistant: {location: Result}}");
    // The share is still absent 0.9 seconds after the taps and present 0.2 seconds later, which
    // pins its delay to about one second. The leaderboard and its ad are asked for without that
    // wait.
    Run("tap Ranking\ntap Share\nwait 0.9");
    EXPECT_EQ(TakeCalls(), (Calls{R"(["showLeaderBoard",0])", R"(["showOptionalAdRank"])"}));
    Run("wait 0.2");
    EXPECT_THAT(TakeCalls(), ElementsAre(AllOf(HasSubstr("launchTwitterWithImage"), HasSubstr("#Vermel"),
                                               HasSubstr("/Screenshot_Game.png"))));
}

TEST_F(ServicesTest, TheSoundAndVibrationButtonsSwapAndAreRemembered) {
    Show("{use: Platform/SoundButtons}, {use: Platform/VibrationButtons, at: [200, 0]}");
    Run("tap SoundOn\ntap VibrationOn\nbackground");
    Launch();
    EXPECT_TRUE(UserData::IsMute());
    EXPECT_FALSE(UserData::IsVibrate());
    Show("{use: Platform/SoundButtons}, {use: Platform/VibrationButtons, at: [200, 0]}");
    // These buttons were built after the relaunch, so reaching the Off pair depends on the
    // remembered state having chosen which button of each pair is shown.
    Run("tap SoundOff\ntap VibrationOff");
    EXPECT_FALSE(UserData::IsMute());
    EXPECT_TRUE(UserData::IsVibrate());
}

}  // namespace
}  // namespace vermel
