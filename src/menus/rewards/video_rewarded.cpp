#include "menus/rewards/video_rewarded.h"

#include "platform/platform_manager.h"

namespace vermel {

bool VideoRewarded::CanShowVideo() {
    return PlatformManager::GetInstance().CheckCanShowVideo(PlatformManager::TYPE_AD_ReAward);
}

void VideoRewarded::AddListener(RewardType type) {
    const auto listener = Object().Add<RewardVideoListener>();
    listener->TypeReward = type;
    listener->Reward.Add(this, &VideoRewarded::OnReward);
}

void VideoRewarded::OnReward(bool value) {
    const auto listener = Get<RewardVideoListener>();
    if (value && listener) Grant(listener->TypeReward);
    // Also after a video not watched: a listener left behind would refuse every request and keep a popup open.
    Destroy(listener);
}

void VideoRewarded::RequestVideo(std::function<void()> onWatched) {
    PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this, std::move(onWatched));
}

}  // namespace vermel
