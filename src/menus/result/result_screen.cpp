/*
 * Holds the navigation, popups and coin alert behind a result screen's buttons, for subclasses to
 * build on. Describe() and Expose() bind fields and taps by name, so an override has to call these
 * versions too or lose the bindings. The alert follows the player's coins while the screen is
 * enabled, and subclasses can hold it back through HasSkinToBuy().
 */
#include "menus/result/result_screen.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "engine/tween/tween.h"
#include "platform/platform_manager.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

namespace {

constexpr int COINS_FOR_ALERT = 1000;
constexpr float INTERSTITIAL_DELAY = 0.2f;
constexpr float POP_DELAY = 0.5f;
constexpr float POP_SECONDS = 0.5f;

}  // namespace

void ResultScreen::Describe(Settings& settings) {
    settings.Require("lblLevel", _lblLevel);
    settings.Require("rewardOffer", _rewardOffer);
    settings.Add("timeGameOver", _timeGameOver);
    settings.Add("comingSoons", _comingSoons);
    settings.Require("popupHint", _popupHint);
    settings.Require("popupContinue", _popupContinue);
    settings.Require("spriteAlert", SpriteAlert);
}

void ResultScreen::Expose(Operations& operations) {
    operations.Add("HomeTouched", this, &ResultScreen::HomeTouched);
    operations.Add("SkinTouched", this, &ResultScreen::SkinTouched);
    operations.Add("HintTouched", this, &ResultScreen::HintTouched);
    operations.Add("closeHintTouched", this, &ResultScreen::closeHintTouched);
}

// The event reports changes, not the present amount, so EndingManager also calls CoinChange()
// itself when it starts.
void ResultScreen::OnEnabled() {
    UserData::OnCoinChange.Add(this, &ResultScreen::CoinChange);
}

void ResultScreen::OnDisabled() {
    UserData::OnCoinChange.Remove(this);
}

void ResultScreen::CoinChange(int coin) {
    SpriteAlert->SetActive(coin >= COINS_FOR_ALERT && HasSkinToBuy());
}

void ResultScreen::HomeTouched() {
    Leave(SceneName::TITLE);
}

void ResultScreen::SkinTouched() {
    SceneNavigator::Instance()->AddScene(SceneName::SKIN);
}

// A positive timeGameOver setting selects the hint popup; the default of 0 selects the continue
// popup.
void ResultScreen::HintTouched() {
    (_timeGameOver > 0 ? _popupHint : _popupContinue)->SetActive(true);
}

// Closes both, so callers such as RewardAfterWatchVideo() need not know which was open.
void ResultScreen::closeHintTouched() {
    _popupHint->SetActive(false);
    _popupContinue->SetActive(false);
}

void ResultScreen::Leave(const std::string& scene) {
    CommonDefine::CheckExpiredSkinTrial();
    SceneNavigator::Instance()->MoveToScene(scene);
}

void ResultScreen::ShowInterstitialSoon() {
    After(INTERSTITIAL_DELAY, [] { PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_INTERSTITAL); });
}

Routine ResultScreen::PopIn(Ref<SceneObject> button) {
    // Also when it is shown before then, it waits small for its bounce.
    button->SetLocalScale(0);
    // Stopping the routine during this wait, as EndingManager can after a continue by video,
    // leaves the button at scale 0 and skips its activation.
    co_await Seconds(POP_DELAY);
    button->SetActive(true);
    Tween::ScaleTo(*button, 1, POP_SECONDS).With(Ease::OutBounce);
}

void ResultScreen::ShowComingSoon(bool isShown) {
    for (const auto& object : _comingSoons) object->SetActive(isShown);
}

}  // namespace vermel
