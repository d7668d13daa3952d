#include "desktop/desktop_plugin.h"

#include "engine/ui/pointer.h"
#include "platform/platform_manager.h"
#include "support/game_test.h"

namespace vermel {
namespace {

using DesktopPluginTest = GameTest;

TEST_F(DesktopPluginTest, AVideoCoversTheGameHoldsItsTimeAndRewardsOnlyAtItsEnd) {
    Show("{name: Below, use: UI/Button}");
    Plugin::Install(std::make_unique<DesktopPlugin>());
    const Tracked owner;
    int rewards = 0;
    const auto ask = [&] {
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, &owner, [&] { ++rewards; });
    };
    // A widget must lie at the middle of the screen, since the result is used unchecked; the
    // button placed there sees to that.
    const auto topmost = [] { return Pointers::WidgetAt(Device::Current().ScreenSize() / 2.f)->Object().Name(); };

    Time::SetScale(0.5f);
    ask();
    player->Pass(1);
    EXPECT_EQ(topmost(), "Cover");
    EXPECT_EQ(Time::Scale(), 0);
    // The tap lands 72 pixels in from the corner and closes the video early. The long wait after
    // it shows that no reward comes late.
    player->Tap(Device::Current().ScreenSize() - Vec2(72));
    EXPECT_EQ(topmost(), "Below");
    player->Pass(30);
    EXPECT_EQ(rewards, 0);

    ask();
    // Time stands at 0 meanwhile, so the video must run on unscaled time to reach its end.
    player->Pass(30);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(topmost(), "Below");
    // The scale from before the video returns, not a plain 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(DesktopPluginTest, ItOffersRewardedVideosOnlyAndSharesToTheClipboard) {
    DesktopPlugin plugin;
    std::string copied;
    Device::Current().clipboard = [&](const std::string& text) { copied = text; };
    plugin.Call(Plugin::AD_CLASS, "launchTwitterWithImage", {"Look", "picture.png"});
    EXPECT_EQ(copied, "Look");
    EXPECT_EQ(plugin.Call(Plugin::AD_CLASS, "checkAd", {PlatformManager::TYPE_AD_ReAward}), Plugin::Result(true));
    plugin.Call(Plugin::AD_CLASS, "showAd", {PlatformManager::TYPE_AD_Banner, "0"});
    EXPECT_FALSE(FindObject("RewardVideo"));
}

}  // namespace
}  // namespace vermel
