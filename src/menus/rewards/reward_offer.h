#pragma once

#include <vector>

#include "menus/rewards/skin_trial_widgets.h"
#include "menus/rewards/video_rewarded.h"
#include "save/skin_kind.h"

namespace vermel {

/// The one reward that a visit to a result screen offers for a video. A screen places the template "Rewards/Offer" and
/// calls `CheckShowButtonReward` when it starts.
class RewardOffer : public VideoRewarded {
public:
    /// The skins on sale, and so on trial, that the player does not own.
    static std::vector<int> UnownedSkins(SkinKind kind);

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnFrame() override;

    /// Chooses the visit's button. Clearing the mode's last level, `totalStage`, earns none.
    void CheckShowButtonReward(int totalStage);

    void CylinderSkinTrialTouched();
    void VermelSkinTrialTouched();
    void RewardCylinderSkin() { StartTrial(SkinKind::Cylinder); }
    void RewardVermelSkin() { StartTrial(SkinKind::Udon); }

private:
    void Grant(RewardType type) override;
    void Choose(Ref<SceneObject> button, const std::string& event);
    void ChooseByRotation();
    /// Draws the skin that the trial button offers.
    void OfferTrial(SkinKind kind, const std::vector<int>& skins);
    void RequestTrial(SkinKind kind);
    void StartTrial(SkinKind kind);
    EndingBtnSkin& TrialButton(SkinKind kind) const;

    Ref<SceneObject> _gachaPopup;
    Ref<SceneObject> _roulettePopup;
    Ref<SceneObject> _buttonRoulette;
    Ref<SceneObject> _btnGacha;
    Ref<EndingBtnSkin> _btnCylinderSkinTrial;
    Ref<EndingBtnSkin> _btnUdonSkinTrial;
    Ref<SceneObject> _btnRouletSpecial;
    Ref<SceneObject> _btnGachaSpecial;
    Ref<EndingSkinTrialManager> _endingSkinManager;
    Ref<SceneObject> _currentRewardButtons;
    int _skinWillReward = 0;
};

}  // namespace vermel
