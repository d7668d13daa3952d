#pragma once

#include <map>

#include "engine/core/component.h"
#include "platform/plugin.h"

namespace vermel {

/// Asks the plugin for ads, and keeps each request's callback until the plugin confirms that request.
class PlatformManager {
public:
    static constexpr int TYPE_AD_Banner = 1;
    static constexpr int TYPE_AD_INTERSTITAL = 2;
    static constexpr int TYPE_AD_ReAward = 3;

    static PlatformManager& GetInstance();

    // An interstitial is dropped while the gate is closed, and a rewarded video closes the gate. A callback runs only
    // for a confirmed request, with true, and never after its owner is gone.
    void showAd(int adType) { Request(adType); }
    void showAd(int adType, const Tracked* owner, std::function<void(bool)> action);
    void showAd(int adType, const Tracked* owner, std::function<void()> action);
    void AndroidToGameADCallBack(const std::string& callback_ADId);

    bool CheckCanShowVideo(int adType) const;
    /// Empty without a plugin.
    std::string getChannel() const;

private:
    /// False when it was not sent.
    bool Request(int adType);

    std::map<std::string, Event<>> ADCallBackDic;
    std::map<std::string, Event<bool>> ADCallBackWithParmsDic;
    int ADId = 0;
    PluginClass adJavaObj{Plugin::AD_CLASS};
    PluginClass tnJavaObj{Plugin::CHANNEL_CLASS};
};

/// Receives the plugin's confirmations of ad requests.
class PlatformBridgeManager : public Component {
public:
    void Expose(Operations& operations) override;
    void AndroidToGameADCallBack(const std::string& id) { PlatformManager::GetInstance().AndroidToGameADCallBack(id); }
};

}  // namespace vermel
