/*
 * Takes the plugin's text message about a finished video and raises it as a bool on the waiting
 * listener.
 */
#include "platform/reward_video_listener.h"

namespace vermel {

void RewardVideoListener::Deliver(const std::string& isSuccess) {
    // Searched for at each answer, so the controller needs no link to the screen that asked.
    if (const auto listener = FindFirst<RewardVideoListener>()) listener->OnReward(isSuccess == "true");
}

/// Receives the end of a rewarded video for a screen.
class RewardVideoController : public Component {
public:
    void Expose(Operations& operations) override {
        operations.Add("FinishedPlayingMovieAd", this, &RewardVideoController::FinishedPlayingMovieAd);
    }

    void FinishedPlayingMovieAd(const std::string& isSuccess) { RewardVideoListener::Deliver(isSuccess); }
};
REGISTER_COMPONENT(RewardVideoController);

}  // namespace vermel
