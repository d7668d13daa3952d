/*
 * Shows a random promotional clip while its object is enabled. Enabling draws an index and starts
 * the player, each late frame reveals the picture once the player is ready, and a click uses the
 * same index to find the link.
 */
#include "app/singleton_component.h"
#include "engine/host/device.h"
#include "engine/media/video_player.h"

namespace vermel {

/// Plays one of its clips, drawn anew each time it is shown, and opens that clip's link at a click.
class PromoVideoOffline : public SingletonComponent<PromoVideoOffline> {
public:
    void Describe(Settings& settings) override {
        settings.Add("videos", videos);
        settings.Add("appLinks", appLinks);
        settings.Require("videoPlayer", videoPlayer);
        settings.Require("frame", frame);
    }

    void Expose(Operations& operations) override {
        operations.Add("Hide", this, &PromoVideoOffline::Hide);
        operations.Add("OnClicked", this, &PromoVideoOffline::OnClicked);
    }

    void OnEnabled() override {
        // Without clips there is no index to draw.
        if (videos.empty()) return;
        _currentIndex = Random::Index(videos);
        videoPlayer->SetClip(videos[_currentIndex]);
        videoPlayer->Play();
    }

    void OnLateFrame() override {
        // Preparing a clip can take several frames, so the frame and the picture stay hidden
        // together until there is something to see.
        frame->SetActive(videoPlayer->IsPrepared());
        videoPlayer->SetAlpha(videoPlayer->IsPrepared() ? 1 : 0);
    }

    void OnDisabled() override {
        if (videoPlayer) videoPlayer->Stop();
    }

    void Hide() { Object().SetActive(false); }

    void OnClicked() {
        // The links run parallel to the clips but may be fewer: with three clips and two links, a
        // click on clip 2 does nothing.
        if (_currentIndex < std::ssize(appLinks)) Device::Current().OpenUrl(appLinks[_currentIndex]);
    }

private:
    std::vector<VideoClip> videos;
    std::vector<std::string> appLinks;
    Ref<VideoPlayer> videoPlayer;
    Ref<SceneObject> frame;
    int _currentIndex = 0;
};
REGISTER_COMPONENT(PromoVideoOffline);

}  // namespace vermel
