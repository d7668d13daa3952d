/*
 * Turns a prize wheel and pays the prize it was set to rest on. OnClickedSpin starts Spin, a
 * routine that moves _angle and _currentSpeed on physics steps while OnFrame draws both wheels
 * from them; ShowRewards then pays the coins, plays the label and offers another spin. A video
 * answers by callback, by Grant or by FinishedPlayingMovieAd, and a watched one ends in Open,
 * which offers the spin button.
 */
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween_components.h"
#include "menus/rewards/prize_popup.h"
#include "platform/platform_manager.h"

namespace vermel {

/// The prize wheel. The prize is drawn first, and the wheel brakes so as to rest on it.
class Roulette : public PrizePopup {
public:
    Roulette() : PrizePopup("Roulette_Tap") {}

    /// The wheel's angle that brings a prize's sector under the pointer. "Rewards/Wheel" is laid out to match.
    static float GetFitRotation(int prize) {
        // Each value in the prize table needs an entry here; a prize without one would rest at
        // angle 0. The key is the prize before Worth doubles it.
        static const std::map<int, float> ANGLES{{25, 25.5f}, {50, 180},  {100, 335}, {150, 130},
                                                 {200, 78},   {250, 285}, {300, 233}};
        return ANGLES.contains(prize) ? ANGLES.at(prize) : 0;
    }

    void Describe(Settings& settings) override {
        PrizePopup::Describe(settings);
        settings.Require("spiner", _spiner);
        settings.Require("spinnerSpecial", _spinnerSpecial);
        settings.Require("labelCoinTotal", _labelCoinTotal);
        settings.Require("iconCoinTotal", _iconCoinTotal);
        settings.Require("normalContent", _normalContent);
        settings.Require("specialContent", _specialContent);
        settings.Require("particleSpecial", _particleSpecial);
    }

    void Expose(Operations& operations) override {
        operations.Add("OnClickedRoulette", this, &Roulette::OnClickedRoulette);
        operations.Add("OnClickSpecialRoulet", this, &Roulette::OnClickSpecialRoulet);
        operations.Add("OnClickedSpin", this, &Roulette::OnClickedSpin);
        operations.Add("OnClickedContinueSpin", this, &Roulette::OnClickedContinueSpin);
        operations.Add("OnClickNothanks", this, &Roulette::OnClickNothanks);
        operations.Add("FinishedPlayingMovieAd", this, &Roulette::FinishedPlayingMovieAd);
    }

    void OnCreated() override { _angle = float(Random::Range(0, 360)); }

    // _angle already belongs to the latest step, so part of that step's turn is added back: with a
    // quarter of the step elapsed, the wheel is drawn three quarters of a step behind.
    void OnFrame() override {
        // Between physics steps too, or the wheel would judder.
        const float shown = _angle + _currentSpeed * Time::FixedStep() * (1 - Time::StepFraction());
        _spiner->SetLocalAngle(shown);
        _spinnerSpecial->SetLocalAngle(shown);
    }

    bool IsSpecialRoulette() const { return _isSpecial; }

    void OnClickedRoulette() { RequestOpening(false, true); }
    void OnClickSpecialRoulet() { RequestOpening(true, true); }

    /// Puts off no thanks for as long as the video lasts: a video closed early brings it through the plugin's answer.
    void OnClickedContinueSpin() {
        // Checked before the cancel, or a touch with no video available would take no thanks away
        // for nothing.
        if (!CanShowVideo()) return;
        CancelNoThanks();
        RequestVideo([this] { VideoAdsRewardsSuccess(); });
        ReportTap(_isSpecial);
    }

    void OnClickedSpin() {
        // With the spin button gone, a second touch does not start another routine on the same
        // angle and speed.
        HideButtons();
        Start(Spin(GetCoinsRandomByRatio()));
    }

    void OnClickNothanks() {
        // The popup stays open only while a listener is waiting and a video can be shown.
        if (!Get<RewardVideoListener>() || !CanShowVideo()) Close();
    }

    /// Its outcome arrives as `FinishedPlayingMovieAd`.
    void ShowVideoAdsRewards() { PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward); }
    void FinishedPlayingMovieAd(const std::string& isSuccess) {
        isSuccess == "true" ? VideoAdsRewardsSuccess() : VideoAdsRewardsFailed();
    }
    void VideoAdsRewardsSuccess() { Open(); }
    void VideoAdsRewardsFailed() { ShowNoThanks(); }
    void OnRouletteEnd() {}

private:
    // Speeds are in degrees a second, and their changes are per physics step.
    static constexpr float MAX_SPEED = 1200;
    static constexpr float GAIN_GROWTH = 0.15f;
    static constexpr float MAX_GAIN = 10;
    // Three full turns keep the braking distance positive: from angle 0 to a rest at 335 it is
    // still 745 degrees.
    static constexpr float BRAKING_DEGREES = 3 * 360;
    static constexpr float LABEL_STEP_SECONDS = 0.5f;

    void Grant(RewardType type) override {
        if (type == RewardType::Roulette || type == RewardType::SpecialRoulette || type == RewardType::ContinueRoulette)
            VideoAdsRewardsSuccess();
    }

    void Dress() override {
        _normalContent->SetActive(!_isSpecial);
        _specialContent->SetActive(_isSpecial);
        _particleSpecial->SetActive(_isSpecial);
    }

    Routine Spin(int prize) {
        constexpr float STEP = Time::FixedStep();
        float gain = 0;
        while (_currentSpeed >= 0) {
            co_await PhysicsStep();
            _currentSpeed += gain;
            if (gain >= 0 && _currentSpeed > MAX_SPEED) {
                // The angle falls as the wheel turns, so the way to go is the current angle less
                // the resting one. From 100 to the 50 prize at 180 it is 100 - 180 + 1080 = 1000
                // degrees, and a speed of 1205 needs 1205 * 1205 / 2000, about 726 degrees a
                // second lost each second. The gain turns negative here, so this is worked out
                // once a spin.
                const float distance = _angle - GetFitRotation(prize) + BRAKING_DEGREES;
                gain = -_currentSpeed * _currentSpeed / (2 * distance) * STEP;
            } else if (gain >= 0) {
                // The gain itself grows, for a soft start. Its cap means that the speed passes
                // 1200 by at most 10 before braking begins.
                gain = std::min(gain + GAIN_GROWTH, MAX_GAIN);
            }
            _angle = WrapDegrees(_angle - _currentSpeed * STEP);
        }
        // Braking ends just below zero. Left there, the next spin would skip its loop and pay
        // without turning, and OnFrame would draw the wheel off its resting angle.
        _currentSpeed = 0;
        co_await ShowRewards(Worth(prize));
    }

    Routine ShowRewards(int coins) {
        // The coins set off at once, the label follows after half a second, and the continue
        // button comes after a second and a half.
        Pay(coins);
        co_await Seconds(LABEL_STEP_SECONDS);
        _labelCoinTotal->SetText(fmt::format("+{}", coins));
        PlayPrizeTweens(&TweenComponent::PlayForward);
        co_await Seconds(LABEL_STEP_SECONDS);
        PlayPrizeTweens(&TweenComponent::PlayReverse);
        co_await Seconds(LABEL_STEP_SECONDS);
        PlayPrizeTweens([](TweenComponent& tween) { tween.SetEnabled(false); });
        ShowContinueSpin();
    }

    void PlayPrizeTweens(const std::function<void(TweenComponent&)>& play) {
        for (const SceneObject* object : {&_labelCoinTotal->Object(), &*_iconCoinTotal})
            for (const auto& tween : object->GetAll<TweenComponent>()) play(*tween);
    }

    Ref<SceneObject> _spiner;
    Ref<SceneObject> _spinnerSpecial;
    Ref<Label> _labelCoinTotal;
    Ref<SceneObject> _iconCoinTotal;
    Ref<SceneObject> _normalContent;
    Ref<SceneObject> _specialContent;
    Ref<SceneObject> _particleSpecial;
    float _angle = 0;
    /// Clockwise.
    float _currentSpeed = 0;
};
REGISTER_COMPONENT(Roulette);

}  // namespace vermel
