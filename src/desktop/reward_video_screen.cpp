/*
 * Plays the rewarded video over the game and answers the request for it. Show builds the screen
 * and starts Run, which counts down with the game's time held at 0, and both the countdown's end
 * and Close go through Finish.
 */
#include "desktop/reward_video_screen.h"

#include "engine/core/scenes.h"
#include "engine/media/video_player.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/ad_manager.h"
#include "platform/video_answer.h"

namespace vermel {
namespace {

constexpr const char* TEMPLATE = "Prefab/RewardVideo";
constexpr const char* CLIP = "Video/Reward";
constexpr float SECONDS_WITHOUT_CLIP = 5;

}  // namespace

void RewardVideoScreen::Show(std::string requestId) {
    if (FindFirst<RewardVideoScreen>()) return;
    const auto screen = Instantiate(TEMPLATE)->Get<RewardVideoScreen>();
    Scenes::KeepAcrossLoads(screen->Object());
    screen->_requestId = std::move(requestId);
    screen->Start(screen->Run());
}

void RewardVideoScreen::Describe(Settings& settings) {
    settings.Require("player", _player);
    settings.Require("countdown", _countdown);
    settings.Require("dial", _dial);
}

void RewardVideoScreen::Expose(Operations& operations) {
    operations.Add("Close", this, &RewardVideoScreen::Close);
}

Routine RewardVideoScreen::Run() {
    _heldTimeScale = Time::Scale();
    AdManager::Instance()->IsShowingRewardVideo = true;
    _player->SetClip(VideoClip::Load(CLIP));
    _player->Play();

    // A clip that is not prepared still gets a countdown, of 5 seconds, so that the request is
    // answered.
    const float length = _player->IsPrepared() ? _player->Length() : SECONDS_WITHOUT_CLIP;
    // Unscaled time, because the scale is held at 0 and scaled time would stand still.
    for (float left = length; left > 0; left -= Time::UnscaledDelta()) {
        // The screen that asked may still set a time scale of its own, which then holds for afterwards.
        if (Time::Scale() != 0) _heldTimeScale = Time::Scale();
        Time::SetScale(0);
        // Rounded up, so that 4.2 seconds left show as 5 and the label does not reach 0 while the
        // loop runs.
        _countdown->SetText(std::to_string(int(std::ceil(left))));
        _dial->SetFillAmount(left / length);
        co_await NextFrame();
    }
    Finish(true);
}

void RewardVideoScreen::Finish(bool wasWatched) {
    // The scale goes back before the answer is given, so that a scale set in response to it is not
    // overwritten.
    Time::SetScale(_heldTimeScale);
    AdManager::Instance()->IsShowingRewardVideo = false;
    AnswerRewardedVideo(_requestId, wasWatched);
    Destroy(Object());
    Object().SetActive(false);
}

REGISTER_COMPONENT(RewardVideoScreen);

}  // namespace vermel
