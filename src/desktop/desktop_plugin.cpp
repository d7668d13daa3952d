/*
 * Answers plugin calls on the desktop by method name alone; a method it does not handle gets a
 * default result.
 */
#include "desktop/desktop_plugin.h"

#include "desktop/reward_video_screen.h"
#include "engine/host/device.h"
#include "platform/platform_manager.h"

namespace vermel {

Plugin::Result DesktopPlugin::Call(std::string_view /*className*/, std::string_view method,
                                   const Arguments& arguments) {
    constexpr float SHORT_VIBRATION_SECONDS = 0.08f;
    const Device& device = Device::Current();
    // A lambda, so that the first argument is read only for the ad methods; at throws when the
    // list is empty, and other methods may bring none.
    const auto isRewarded = [&] { return arguments.at(0) == Argument(PlatformManager::TYPE_AD_ReAward); };

    if (method == "checkAd") return isRewarded();
    if (method == "showAd" && isRewarded())
        RewardVideoScreen::Show(std::get<std::string>(arguments.at(1)));
    else if (method.starts_with("launchTwitterWith") && device.clipboard)
        device.clipboard(std::get<std::string>(arguments.at(0)));
    else if (method == "shortVibrate")
        device.Vibrate(SHORT_VIBRATION_SECONDS);
    return {};
}

}  // namespace vermel
