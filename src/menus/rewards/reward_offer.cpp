/*
 * Picks one reward button for a visit, shows it when a video is available and starts a skin trial
 * once the video is watched. CheckShowButtonReward draws a special form or takes the next turn of
 * the rotation kept in CommonDefine, and Choose stores the button that OnFrame then hides and
 * shows. A trial turn also stores its skin in _skinWillReward, which StartTrial reads after the
 * video. Both answers to a trial's video, the callback and Grant, lead to StartTrial.
 */
#include "menus/rewards/reward_offer.h"

#include "app/cache_data.h"
#include "engine/core/random.h"
#include "platform/common_native_manager.h"
#include "save/common_define.h"
#include "save/skin_trial.h"
#include "save/user_data.h"

namespace vermel {

namespace {

// The lowest draws out of 100 that give the special forms.
constexpr int SPECIAL_GACHA_FROM = 96;
constexpr int SPECIAL_ROULETTE_FROM = 91;

/// The places in the rotation. A trial that cannot be offered passes its turn on.
enum Turn { ROULETTE = 1, GACHA, CUP_TRIAL, STRAND_TRIAL };
constexpr int TURN_COUNT = STRAND_TRIAL;

constexpr double TRIAL_DAYS = 1;

}  // namespace

std::vector<int> RewardOffer::UnownedSkins(SkinKind kind) {
    const int last = kind == SkinKind::Cylinder ? CommonDefine::MaxCylinderSkinTrial : CommonDefine::MaxVermelSkinTrial;
    std::vector<int> skins;
    for (int id = DEFAULT_SKIN + 1; id <= last; ++id)
        if (!UserData::IsOwedSkin(kind, id)) skins.push_back(id);
    return skins;
}

void RewardOffer::Describe(Settings& settings) {
    settings.Require("gachaPopup", _gachaPopup);
    settings.Require("roulettePopup", _roulettePopup);
    settings.Require("buttonRoulette", _buttonRoulette);
    settings.Require("btnGacha", _btnGacha);
    settings.Require("btnCylinderSkinTrial", _btnCylinderSkinTrial);
    settings.Require("btnUdonSkinTrial", _btnUdonSkinTrial);
    settings.Require("btnRouletSpecial", _btnRouletSpecial);
    settings.Require("btnGachaSpecial", _btnGachaSpecial);
    settings.Require("endingSkinManager", _endingSkinManager);
}

void RewardOffer::Expose(Operations& operations) {
    operations.Add("CylinderSkinTrialTouched", this, &RewardOffer::CylinderSkinTrialTouched);
    operations.Add("VermelSkinTrialTouched", this, &RewardOffer::VermelSkinTrialTouched);
}

void RewardOffer::OnFrame() {
    SceneObject* button = _currentRewardButtons.Get();
    if (!button) return;
    // A hidden button comes back once both popups are inactive and a video is available, unless
    // its name contains "disabled" or "SkinTrial".
    if (_roulettePopup->IsActiveSelf() || _gachaPopup->IsActiveSelf())
        button->SetActive(false);
    else if (!button->IsActiveSelf() && !button->NameContains("disabled") && !button->NameContains("SkinTrial"))
        button->SetActive(CanShowVideo());
}

void RewardOffer::CheckShowButtonReward(int totalStage) {
    // Draws 96 to 99 give the special gacha, 91 to 95 the special roulette, and 0 to 90 the
    // rotation. A special draw leaves the rotation's index where it was.
    const int draw = Random::Range(0, 100);
    if (draw >= SPECIAL_GACHA_FROM)
        Choose(_btnGachaSpecial, "SPGacha_imp");
    else if (draw >= SPECIAL_ROULETTE_FROM)
        Choose(_btnRouletSpecial, "SPRoulette_imp");
    else
        ChooseByRotation();

    const bool isModeOver = CacheData::IsClear() && CacheData::StageNo() == totalStage;
    // The name is the mark that OnFrame reads; without it, the next frame with a video available
    // would show the button again.
    if (isModeOver) _currentRewardButtons->SetName(_currentRewardButtons->Name() + "_disabled");
    _currentRewardButtons->SetActive(CanShowVideo() && !isModeOver);
}

void RewardOffer::Choose(Ref<SceneObject> button, const std::string& event) {
    _currentRewardButtons = button;
    CommonNativeManager::Instance()->ReportToBothChannels(event);
}

void RewardOffer::ChooseByRotation() {
    _skinWillReward = 0;
    const std::vector<int> cups = UnownedSkins(SkinKind::Cylinder);
    const std::vector<int> strands = UnownedSkins(SkinKind::Udon);
    const auto canTry = [](SkinKind kind, const std::vector<int>& skins) {
        return !skins.empty() && CommonDefine::GetCurrentTrial(kind).empty();
    };

    int turn = CommonDefine::GetCurrentRewardIndex() % TURN_COUNT;
    // Brings the remainder into 1 to 4: an index of 8 gives 0 and becomes 4, and an index of -1
    // becomes 3.
    if (turn <= 0) turn += TURN_COUNT;
    // The cup is checked before the strand so that one visit can pass over both trials: 3 becomes
    // 4, then 5, whose remainder of 1 is the roulette. The index stored is then 6, which is the
    // gacha's turn.
    if (turn == CUP_TRIAL && !canTry(SkinKind::Cylinder, cups)) ++turn;
    if (turn == STRAND_TRIAL && !canTry(SkinKind::Udon, strands)) ++turn;
    if (turn % TURN_COUNT == ROULETTE) Choose(_buttonRoulette, "Roulette_imp");
    if (turn == GACHA) Choose(_btnGacha, "Gacha_imp");
    if (turn == CUP_TRIAL) Choose(_btnCylinderSkinTrial->Object(), "TrySkin_imp");
    if (turn == STRAND_TRIAL) Choose(_btnUdonSkinTrial->Object(), "TrySkin_imp");
    CommonDefine::SetCurrentRewardIndex(turn + 1);

    // The skin on trial is drawn once the rotation has moved on.
    if (turn == CUP_TRIAL) OfferTrial(SkinKind::Cylinder, cups);
    if (turn == STRAND_TRIAL) OfferTrial(SkinKind::Udon, strands);
}

void RewardOffer::OfferTrial(SkinKind kind, const std::vector<int>& skins) {
    // Needs a non-empty list, which canTry has made sure of. The id is kept so that the trial
    // starts with the skin pictured on the button.
    _skinWillReward = Random::Pick(skins);
    TrialButton(kind).UpdateSkinIndex(kind == SkinKind::Cylinder, _skinWillReward);
}

void RewardOffer::CylinderSkinTrialTouched() {
    RequestTrial(SkinKind::Cylinder);
}

void RewardOffer::VermelSkinTrialTouched() {
    RequestTrial(SkinKind::Udon);
}

void RewardOffer::RequestTrial(SkinKind kind) {
    if (!CanRequestVideo()) return;
    RequestVideo([this, kind] { StartTrial(kind); });
    CommonNativeManager::Instance()->ReportToFacebookAnalytic("TrySkin_Tap");
}

void RewardOffer::Grant(RewardType type) {
    if (type == RewardType::SkinCylinderTrial) RewardCylinderSkin();
    if (type == RewardType::SkinUdonTrial) RewardVermelSkin();
}

void RewardOffer::StartTrial(SkinKind kind) {
    // The day is counted from the moment the trial starts, not from the offer.
    CommonDefine::SetCurrentTrial(kind, SkinTrial{_skinWillReward, DateTime::Now().AddDays(TRIAL_DAYS)}.ToText());
    TrialButton(kind).Object().SetActive(false);
    // Noted before SetSkin replaces it, or the trial skin itself would be recorded as the one to
    // go back to.
    UserData::SetLastUse(kind, UserData::Skin(kind));
    UserData::SetSkin(kind, _skinWillReward);
    // The trial's key is stored at once; without a save a kill would leave it naming a skin not worn.
    UserData::Save();
    _endingSkinManager->Object().SetActive(true);
}

EndingBtnSkin& RewardOffer::TrialButton(SkinKind kind) const {
    return *(kind == SkinKind::Cylinder ? _btnCylinderSkinTrial : _btnUdonSkinTrial);
}

REGISTER_COMPONENT(RewardOffer);
REGISTER_COMPONENT(EndingBtnSkin);
REGISTER_COMPONENT(EndingSkinTrialManager);

}  // namespace vermel
