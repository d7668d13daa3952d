/*
 * Stands between the game and the ad plugin: requests go out through one `AdPlugin` component, and
 * answers come back as operations called by name. `Init` creates that component, and nearly
 * everything else relies on it being there. Screens are reported as numbers looked up by scene
 * name, once on start and then whenever a caller says that the screen has changed. Answers are
 * acted on here or passed on: an interstitial pauses and resumes the music, a video result goes to
 * `RewardVideoListener`, and the hiding of house ads is raised as an event.
 */
#include "platform/ad_manager.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "Scripts/Constants/AutoCreating/SceneNo.h"
#include "app/scene_navigator.h"
#include "platform/bgm_manager.h"
#include "platform/gdpr_controller.h"
#include "platform/native_plugin.h"
#include "platform/ranking_manager.h"
#include "platform/reward_video_listener.h"
#include "save/user_data.h"

namespace vermel {
namespace {

// Doubles as the number that `ShowSplashAdIfNeeded` compares its argument with.
constexpr int TITLE_AD_SCENE = 0;

// The numbers reach the plugin unchanged, so altering one alters the state it is told of. Title
// help and pause are states within a scene, not scenes, and have names only to be found here.
constexpr std::pair<std::string_view, int> SCENE_NO_DICT_FOR_AD[] = {
    {SceneName::TITLE, TITLE_AD_SCENE},
    {SceneName::GAME, 1},
    {SceneName::RESULT, 2},
    {SceneName::LEVEL_SELECT, 4},
    {SceneName::LEVEL_SELECT_HARD, 5},
    {SceneName::LOAD, 6},
    {SceneName::MODE_SELECT, 7},
    {SceneName::SKIN, 8},
    {SceneName::SHOP, 9},
    {SceneName::STAGE1_CREATE_UDON, 10},
    {SceneName::REWARD_CASE, 11},
    {AdManager::TITLE_HELP_SCENE_NAME, 12},
    {AdManager::PAUSE_SCENE_NAME, 13},
    {SceneName::YVM_LEVEL_SELECT, 14},
    {SceneName::YVM_STAGE_SELECT, 15},
    {SceneName::YVM_RESULT, 16},
    {SceneName::YVM_GAME, 17},
};

}  // namespace

void AdManager::Init() {
    // The plugin sits on the same object as this manager. The methods below use it without a
    // check, so none of them may run before this.
    _adPlugin = Object().Add<AdPlugin>();
    _adPlugin->Init();
}

// The plugin's side finds these by their text, so a method can be renamed freely but its string
// cannot.
void AdManager::Expose(Operations& operations) {
    operations.Add("OnInitNative", this, &AdManager::OnInitNative);
    operations.Add("ShopAfterRewardVideo", this, &AdManager::ShopAfterRewardVideo);
    operations.Add("StartInterstial", this, &AdManager::StartInterstial);
    operations.Add("FinishInterstial", this, &AdManager::FinishInterstial);
    operations.Add("ShowGDRP", this, &AdManager::ShowGDRP);
    operations.Add("HideHouseAds", this, &AdManager::HideHouseAds);
    operations.Add("ShowSplashAd", this, &AdManager::ShowSplashAd);
    operations.Add("ShowWallAd", this, &AdManager::ShowWallAd);
    operations.Add("ShowPopupRect", this, &AdManager::ShowPopupRect);
    operations.Add("HidePopupRect", this, &AdManager::HidePopupRect);
    operations.Add("ShowRewardVideo", this, &AdManager::ShowRewardVideo);
    operations.Add("ShowRewardVideoForRoulette", this, &AdManager::ShowRewardVideoForRoulette);
    operations.Add("ShowIndicator", this, &AdManager::ShowIndicator);
    operations.Add("HideIndicator", this, &AdManager::HideIndicator);
    operations.Add("CheckCanShowVideo", this, &AdManager::CheckCanShowVideo);
}

// Consent is asked about before the first screen is reported. `OnInitNative` is called directly as
// well as being an operation, so the current scene is sent without waiting for the plugin to ask.
void AdManager::OnStarted() {
    CheckCanShowGDPR();
    RankingManager::Instance()->OnShowLeaderBoard.Add(_adPlugin.Get(), &AdPlugin::AddAdToLeaderBoard);
    OnInitNative();
}

void AdManager::UpdateAdWithScene(std::string_view sceneName, bool /*canSplash*/) {
    // Compares characters, not pointers, since both sides are string views. The loop does not stop
    // at a match, so a name listed twice would send two updates.
    for (const auto& [name, id] : SCENE_NO_DICT_FOR_AD)
        if (name == sceneName) _adPlugin->UpdateAdByScene(id);
}

void AdManager::UpdateAdWithTitleHelp() {
    UpdateAdWithScene(TITLE_HELP_SCENE_NAME, false);
}
// Ending the pause reports the game scene again, because no scene is loaded that would do so.
void AdManager::UpdateAdWithPause(bool isPause) {
    UpdateAdWithScene(isPause ? PAUSE_SCENE_NAME : SceneName::GAME, false);
}
// Borrows the state of the title help while the offer to continue is open.
void AdManager::UpdateAdWithContinue(bool isPause) {
    UpdateAdWithScene(isPause ? TITLE_HELP_SCENE_NAME : SceneName::GAME, false);
}

void AdManager::ShowSplashAdIfNeeded(int sceneNo) {
    // Any number but 0 is ignored, so callers can pass every scene they load.
    if (sceneNo == TITLE_AD_SCENE) _adPlugin->ShowSplashAd(sceneNo, UserData::PlayCount());
}

void AdManager::ShowSplashAd() {
    // Sent as the result scene, whichever scene is showing.
    _adPlugin->ShowSplashAd(SceneNo::RESULT, UserData::PlayCount());
}
void AdManager::ShowWallAd() {
    _adPlugin->ShowWallAd();
}
void AdManager::ShowPopupRect() {
    _adPlugin->ShowPopupRect();
}
void AdManager::HidePopupRect() {
    _adPlugin->HidePopupRect();
}
void AdManager::CheckCanShowPopupRect(int count) {
    _adPlugin->CheckCanShowPopupRect(count);
}
void AdManager::ShowRewardVideo() {
    _adPlugin->ShowRewardVideo();
}
void AdManager::ShowRewardVideoForRoulette() {
    _adPlugin->ShowRewardVideoForRoulette();
}
void AdManager::ShowIndicator() {
    _adPlugin->ShowIndicator();
}
void AdManager::HideIndicator() {
    _adPlugin->HideIndicator();
}

bool AdManager::CheckCanShowGDPR() {
    _adPlugin->CheckCanShowGDPR();
    return false;
}

// Only passes the question on. The false says nothing about whether a video is ready, so nothing
// should branch on it.
bool AdManager::CheckCanShowVideo() {
    _adPlugin->CanShowRewardVideo();
    return false;
}

bool AdManager::ReportGDPRAnalytic(int result) {
    _adPlugin->ReportGDPRAnalytic(result);
    return false;
}

bool AdManager::ReportGDPRAds(int result) {
    _adPlugin->ReportGDPRAds(result);
    return false;
}

bool AdManager::ReportRetentionCount(int currentDayCount) {
    _adPlugin->ReportRetentionCount(currentDayCount);
    return false;
}

// Sends the count as saved at this moment; `CommonNativeManager::OnLoadedScene` raises it first,
// so the play just finished is included.
bool AdManager::ReportSessionPlayCount() {
    _adPlugin->ReportSessionPlayCount(UserData::PlayCount());
    return false;
}

// A balance of 300 and a purchase of 500 give 800, saved at once so that the coins do not depend
// on a later save.
void AdManager::BuyCoinSuccess(int coin) {
    UserData::SetCoin(UserData::Coin() + coin);
    UserData::Save();
}

void AdManager::OnInitNative() {
    UpdateAdWithScene(SceneNavigator::Instance()->CurrentSceneName(), false);
}

// The answer arrives as text and is handed on as it came; reading it is left to the listener.
void AdManager::ShopAfterRewardVideo(const std::string& isSuccess) {
    RewardVideoListener::Deliver(isSuccess);
}

// Pausing also abandons a fade in progress, so after the ad the same track goes on at full volume
// and the next one is not started.
void AdManager::StartInterstial() {
    BGMManager::Instance()->Pause();
}

void AdManager::FinishInterstial() {
    BGMManager::Instance()->Resume();
}

void AdManager::ShowGDRP() {
    // There may be no consent controller, in which case the request is dropped.
    if (const auto consent = GDPRController::Instance()) consent->ShowGDRP();
}

void AdManager::HideHouseAds() {
    // Nothing is raised once the save says the house ads are hidden. The flag is not set here, so
    // until something sets it each call raises the event again.
    if (!UserData::ShouldHideHouseAds()) HideHouseAdsDelegate.Raise();
}

}  // namespace vermel
