/*
 * Counts plays and sends analytics events through one `CommonNativePlugin`. Loading a scene drives
 * most of it: a result scene counts as a play, a game scene as a start, and each load also tells
 * `AdManager` which screen is showing. The remaining methods build an event name and send it to
 * one channel or both.
 */
#include "platform/common_native_manager.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneNo.h"
#include "app/scene_navigator.h"
#include "platform/ad_manager.h"
#include "platform/native_plugin.h"
#include "save/user_data.h"

namespace vermel {

void CommonNativeManager::Init() {
    _commonNativePlugin = Object().Add<CommonNativePlugin>();
    _commonNativePlugin->Init(CommonNativePlugin::ANDROID_CLASS_NAME);
    SceneNavigator::Instance()->OnLoadedScene.Add(this, &CommonNativeManager::OnLoadedScene);
}

void CommonNativeManager::Expose(Operations& operations) {
    operations.Add("ShowReviewPopUp", this, &CommonNativeManager::ShowReviewPopUp);
}

const PluginClass& CommonNativeManager::CommonAndroidPlugin() const {
    return _commonNativePlugin->AndroidPlugin();
}

void CommonNativeManager::OnLoadedScene(int level) {
    if (level == SceneNo::RESULT) {
        // Raised before the two reports below, since both read the count back from `UserData`.
        UserData::SetPlayCount(UserData::PlayCount() + 1);
        AdManager::Instance()->ReportSessionPlayCount();
        ReportPlayCountToFlurryIfneeded();
    } else if (level == SceneNo::GAME) {
        ReportToFlurryWithEvent(FLURRY_GAME_START_KEY);
    }
    // Runs for every scene; those without an ad state are dropped by `AdManager`.
    AdManager::Instance()->UpdateAdWithScene(SceneNavigator::Instance()->CurrentSceneName(), true);
}

void CommonNativeManager::ReportToFlurryWithEvent(const std::string& key) {
    _commonNativePlugin->ReportToFlurry(key);
}

void CommonNativeManager::ReportToFacebookAnalytic(const std::string& key) {
    _commonNativePlugin->ReportToFacebookAnalytic(key);
}

void CommonNativeManager::ReportToBothChannels(const std::string& key) {
    ReportToFlurryWithEvent(key);
    ReportToFacebookAnalytic(key);
}

void CommonNativeManager::ReportClearStageNo(int stageNo) {
    // Stage 12 is sent as "Lv_12_Clear".
    ReportToBothChannels(fmt::format(FLURRY_STAGE_CLEAR_KEY_FORMAT, stageNo));
}

void CommonNativeManager::ReportItemUse(int itemIndex) {
    // These two names have no placeholder and are sent as they are.
    ReportToBothChannels(itemIndex == 1 ? FLURRY_STAGE_ITEM_BIG_KEY_FORMAT : FLURRY_STAGE_ITEM_SLOW_KEY_FORMAT);
}

void CommonNativeManager::ReportCylinderSkinUnlock(int skinCount) {
    ReportToBothChannels(fmt::format(FLURRY_UNLOCK_CASE_KEY_FORMAT, skinCount));
}

void CommonNativeManager::ReportVermelSkinUnlock(int skinCount) {
    ReportToBothChannels(fmt::format(FLURRY_UNLOCK_VERMEL_KEY_FORMAT, skinCount));
}

void CommonNativeManager::ReportPlayCountToFlurryIfneeded() {
    const int count = UserData::PlayCount();
    // Each step covers its first ten multiples. 30 passes with step 10, while 35 passes with none,
    // and 150 fails because step 10 ends at 100 and step 100 does not divide it. The last count
    // reported is 100,000.
    const auto isMilestone = [count](int step) { return count <= 10 * step && count % step == 0; };
    // A count that fits two steps, such as 10, is still reported once.
    if (std::ranges::any_of(std::array{1, 10, 100, 1'000, 10'000}, isMilestone))
        ReportToBothChannels(fmt::format(FLURRY_PLAY_COUNT_KEY_FORMAT, count));
}

void CommonNativeManager::ShowCommonWeb() {
    _commonNativePlugin->ShowCommonWeb();
}

void CommonNativeManager::ShowReviewPopUp() {
    _commonNativePlugin->ShowReviewPopUp();
}

}  // namespace vermel
