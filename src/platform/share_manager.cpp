/*
 * Builds the text to share, names the picture that goes with it and hands both to the SharePlugin.
 * A result uses the game's own screenshot file, which is only named here; other places capture the
 * screen as it is now.
 */
#include "platform/share_manager.h"

#include <fmt/core.h>

#include "app/cache_data.h"
#include "common/button_assistant.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "platform/native_plugin.h"

namespace vermel {
namespace {

// Takes the path by value, because the routine goes on after Tweet has returned.
Routine SaveScreenshot(std::string path) {
    co_await EndOfFrame();
    WriteFileAtomically(path, Graphics::Capture({}).EncodePng(false));
}

}  // namespace

void ShareManager::Init() {
    _sharePlugin = Object().Add<SharePlugin>();
    _sharePlugin->Init();
}

void ShareManager::Tweet(ShareLocation location) {
    const auto& texts = ProjectSetting::ShareFormatDict();
    const bool isResult = location == ShareLocation::Result;
    const std::string path = Device::Current().dataFolder + (isResult ? "/Screenshot_Game.png" : "/Screenshot.png");

    std::string text;
    if (isResult) {
        // A result has no text of its own: the outcome of the level chooses between Clear and
        // Miss.
        const std::string& format = texts.at(CacheData::IsClear() ? ShareLocation::Clear : ShareLocation::Miss);
        // The score is turned into text first, so 12.5 appears as "12.50". The outer format gets a
        // string and must not ask for a number format.
        text = fmt::format(fmt::runtime(format), fmt::format("{:.2f}", CacheData::CurrentScore()));
    } else {
        text = texts.at(location);
        // The capture waits for the end of the frame, while the plugin's Tweet holds the call back
        // for a second.
        Start(SaveScreenshot(path));
    }
    _sharePlugin->Tweet(text + "\n" + ProjectSetting::Tag() + "\n" + ProjectSetting::StoreURL(), path);
}

/// Shares the screen that it stands on.
class TweetButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Add("location", _location); }

    void OnClick() override {
        ButtonAssistant::OnClick();
        ShareManager::Instance()->Tweet(_location);
    }

private:
    ShareLocation _location = ShareLocation::Title;
};
REGISTER_COMPONENT(TweetButtonAssistant);

}  // namespace vermel
