#include "common/button_assistant.h"
#include "engine/host/device.h"
#include "engine/media/video_player.h"
#include "platform/ad_manager.h"
#include "save/user_data.h"

namespace vermel {

/// Advertises one of six other games with a clip and a store link, until the plugin switches house ads off for good.
class HouseAdsController : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Add("videoClips", videoClips);
        settings.Add("storeLinks", _storeLinks);
        settings.Require("video", _video);
    }

    void Expose(Operations& operations) override {
        ButtonAssistant::Expose(operations);
        operations.Add("ShowHouseAds", this, &HouseAdsController::ShowHouseAds);
    }

    void OnEnabled() override { AdManager::HideHouseAdsDelegate.Add(this, &HouseAdsController::HideHouseAds); }
    void OnDisabled() override { AdManager::HideHouseAdsDelegate.Remove(this); }

    void OnStarted() override {
        if (UserData::ShouldHideHouseAds()) return _video->SetActive(false);
        videoPlayer = Object().GetInChildren<VideoPlayer>(Search::All);
        const std::size_t row = Random::Range(0, ROWS * 100) / 100;
        if (row < _storeLinks.size()) googleURL = _storeLinks[row];
        if (row < videoClips.size()) videoPlayer->SetClip(videoClips[row]);
    }

    void OnClick() override { Device::Current().OpenUrl(googleURL); }

    void ShowHouseAds() {
        // Switched off for good by the plugin: a later request must not bring the video back.
        if (UserData::ShouldHideHouseAds()) return;
        _video->SetActive(true);
        // Asked before the start step has taken the player, there is none yet to play.
        if (videoPlayer) videoPlayer->Play();
    }

    void HideHouseAds() {
        UserData::SetShouldHideHouseAds(true);
        if (videoPlayer) videoPlayer->Stop();
        _video->SetActive(false);
    }

private:
    static constexpr int ROWS = 6;

    Ref<VideoPlayer> videoPlayer;
    // One of each for a row. The last game has no store page.
    std::vector<VideoClip> videoClips;
    std::vector<std::string> _storeLinks;
    Ref<SceneObject> _video;
    std::string googleURL;
};
REGISTER_COMPONENT(HouseAdsController);

}  // namespace vermel
