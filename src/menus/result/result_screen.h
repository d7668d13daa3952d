#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "menus/rewards/reward_offer.h"

namespace vermel {

/// What the result screens of all modes share: the ways out, the popups that pass over a level, the skin alert and the
/// reward offer.
class ResultScreen : public Component {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Shows the alert on the skin button when there are coins enough for a skin.
    void CoinChange(int coin);
    void HomeTouched();
    void SkinTouched();
    void HintTouched();
    void closeHintTouched();
    /// Start a one-day trial of the skin that the screen's reward offer drew.
    void RewardCylinderSkin() { _rewardOffer->RewardCylinderSkin(); }
    void RewardVermelSkin() { _rewardOffer->RewardVermelSkin(); }

protected:
    /// The interstitials begin with this many levels cleared.
    static constexpr int CLEARS_BEFORE_ADS = 6;

    virtual bool HasSkinToBuy() const { return true; }

    /// Ends a trial that has run out, and changes the scene.
    static void Leave(const std::string& scene);
    void ShowInterstitialSoon();
    /// Bounces a button in after a moment.
    Routine PopIn(Ref<SceneObject> button);
    void ShowComingSoon(bool isShown);

    Ref<Label> _lblLevel;
    Ref<RewardOffer> _rewardOffer;

private:
    int _timeGameOver = 0;
    std::vector<Ref<SceneObject>> _comingSoons;
    Ref<SceneObject> _popupHint;
    Ref<SceneObject> _popupContinue;
    Ref<SceneObject> SpriteAlert;
};

}  // namespace vermel
