#pragma once

#include <functional>

#include "platform/reward_video_listener.h"

namespace vermel {

/// The base of whatever gives a reward for a watched video.
class VideoRewarded : public Component {
public:
    using RewardType = RewardVideoListener::RewardType;

    static bool CanShowVideo();
    /// A video is available, and no listener on this object is waiting for another.
    bool CanRequestVideo() const { return !Get<RewardVideoListener>() && CanShowVideo(); }

    /// Waits for the plugin's answer by message, for a video that was requested without a callback.
    void AddListener(RewardType type);
    void OnReward(bool value);

protected:
    /// `onWatched` does not run for a video that is closed early.
    void RequestVideo(std::function<void()> onWatched);
    /// The listener's video was watched.
    virtual void Grant(RewardType type) = 0;
};

}  // namespace vermel
