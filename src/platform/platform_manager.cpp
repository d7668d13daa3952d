/*
 * Numbers the ad requests and matches the plugin's confirmations to them. Request sends the
 * current number as text, showAd files the callback under the same text, and
 * AndroidToGameADCallBack looks it up when the message comes in.
 */
#include "platform/platform_manager.h"

#include "app/main_manager.h"
#include "engine/core/per_run.h"
#include "platform/time_manager.h"

namespace vermel {

PlatformManager& PlatformManager::GetInstance() {
    static PerRun<PlatformManager> instance;
    return *instance;
}

void PlatformManager::showAd(int adType, const Tracked* owner, std::function<void(bool)> action) {
    // The number moves on only after the callback is filed, so the key equals the id that Request
    // has just sent.
    if (Request(adType)) ADCallBackWithParmsDic[std::to_string(ADId++)].Add(owner, std::move(action));
}

void PlatformManager::showAd(int adType, const Tracked* owner, std::function<void()> action) {
    if (Request(adType)) ADCallBackDic[std::to_string(ADId++)].Add(owner, std::move(action));
}

bool PlatformManager::Request(int adType) {
    if (!adJavaObj) return false;
    // A reference, so that closing the gate below changes the TimeManager's own field.
    bool& isGateOpen = MainManager::Instance()->Time->CanShowInterstitial;
    if (adType == TYPE_AD_INTERSTITAL && !isGateOpen) return false;
    if (adType == TYPE_AD_ReAward) isGateOpen = false;
    adJavaObj.Call("showAd", {adType, std::to_string(ADId)});
    return true;
}

void PlatformManager::AndroidToGameADCallBack(const std::string& callback_ADId) {
    // The entry leaves the map before it is raised, so a repeated confirmation finds nothing, and
    // a callback may itself ask for another ad.
    if (const auto entry = ADCallBackWithParmsDic.extract(callback_ADId)) entry.mapped().Raise(true);
    if (const auto entry = ADCallBackDic.extract(callback_ADId)) entry.mapped().Raise();
}

bool PlatformManager::CheckCanShowVideo(int adType) const {
    // An empty result, as from a missing plugin, is unequal to true and so means no.
    return adJavaObj.Call("checkAd", {adType}) == Plugin::Result(true);
}

std::string PlatformManager::getChannel() const {
    const Plugin::Result channel = tnJavaObj.Call("getChannel");
    return std::holds_alternative<std::string>(channel) ? std::get<std::string>(channel) : "";
}

void PlatformBridgeManager::Expose(Operations& operations) {
    operations.Add("AndroidToGameADCallBack", this, &PlatformBridgeManager::AndroidToGameADCallBack);
}

}  // namespace vermel
