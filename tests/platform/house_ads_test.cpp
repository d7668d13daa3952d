/*
 * Checks the game's own promotions: an ad that leads to a store, a badge that returns after a
 * while, and a promo video that plays when shown. The first two run as scripts against a launched
 * game and rely on saved state. The video test loads a small scene of its own and looks at the
 * player directly.
 */
#include "engine/media/video_player.h"
#include "save/user_data.h"
#include "support/game_test.h"
#include "support/media_test.h"

namespace vermel {
namespace {

using HouseAdsTest = GameTest;

TEST_F(HouseAdsTest, TheAdLeadsToItsStoreUntilThePluginSwitchesItOffForGood) {
    // The links are all the same, so the address opened does not depend on which entry is picked.
    const std::string ad =
        "{use: Platform/HouseAd, HouseAdsController: {storeLinks: ['http://a', 'http://a', 'http://a', 'http://a', "
        "'http://a', 'http://a']}}";
    Run("message NativeManager HideHouseAds");
    EXPECT_FALSE(UserData::ShouldHideHouseAds()) << "no ad was there to hear it";
    Show(ad);
    Run("message HouseAd ShowHouseAds\ntap Video\nmessage NativeManager HideHouseAds\nstate\nreject \"Video\"");
    EXPECT_EQ(opened, Calls{"http://a"});
    // The hiding has to survive a restart: the same ShowHouseAds message that brought up the video
    // before must now leave it out.
    Launch();
    Show(ad);
    Run("message HouseAd ShowHouseAds\nstate\nreject \"Video\"");
}

TEST_F(HouseAdsTest, TheBadgeComesBackTenDaysAfterAPress) {
    // Builds the object anew at each call, so the badge is decided from what is saved and the
    // current hour, not by an object that was there all along.
    const auto hasBadge = [&] {
        Run("scene Title");
        Show("{use: Platform/MoreGames}");
        return bool(FindObject("Badge"));
    };
    EXPECT_TRUE(hasBadge());
    EXPECT_FALSE(FindObject("AdWallButton"));
    EXPECT_EQ(FindObject("HouseAdButton")->LocalPosition().x, 0);
    // Ten days are 240 hours. After 239 the badge must still be missing, and the single hour added
    // later completes the span.
    Run("tap HouseAdButton\ncalls\nexpect showCommonWebUSA\nhours 239");
    EXPECT_FALSE(hasBadge());
    Run("hours 1");
    EXPECT_TRUE(hasBadge());
}

using PromoVideoTest = MediaTest;

TEST_F(PromoVideoTest, ItPlaysEachTimeItIsShownAndItsFrameNeedsAClip) {
    for (const std::string videos : {"", "RedGreenBlue"}) {
        Load("objects: [{name: Promo, PromoVideoOffline: {videos: [" + videos +
             "], videoPlayer: Player, frame: Frame}, children: [{name: Frame}, {name: Player, VideoPlayer: {}}]}]");
        // The object goes through Hide and is made active again before the checks, so the playing
        // they see belongs to a later showing and not just to the loading of the scene.
        SendMessage("Promo", "Hide");
        Find("Promo").SetActive(true);
        Frames();
        EXPECT_EQ(Find<VideoPlayer>("Player").IsPlaying(), !videos.empty());
        EXPECT_EQ(Find("Frame").IsActive(), !videos.empty());
    }
}

}  // namespace
}  // namespace vermel
