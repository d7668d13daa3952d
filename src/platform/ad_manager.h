#pragma once

#include "app/singleton_component.h"

namespace vermel {

class AdPlugin;

/// Tells the plugin which screen is showing, and receives its answers about videos, interstitials, consent and house
/// ads.
class AdManager : public SingletonComponent<AdManager> {
public:
    static constexpr const char* TITLE_HELP_SCENE_NAME = "TITLE_HELP_SCENE_NAME";
    static constexpr const char* PAUSE_SCENE_NAME = "PAUSE_SCENE_NAME";

    /// The plugin has switched the house ads off.
    static inline Event<> HideHouseAdsDelegate;

    void Expose(Operations& operations) override;
    void OnStarted() override;

    /// A scene without an ad state sends nothing.
    void UpdateAdWithScene(std::string_view sceneName, bool canSplash);
    void UpdateAdWithTitleHelp();
    void UpdateAdWithPause(bool isPause);
    void UpdateAdWithContinue(bool isPause);

    void ShowSplashAdIfNeeded(int sceneNo);
    void ShowSplashAd();
    void ShowWallAd();
    void ShowPopupRect();
    void HidePopupRect();
    void CheckCanShowPopupRect(int count);
    void ShowRewardVideo();
    void ShowRewardVideoForRoulette();
    void ShowIndicator();
    void HideIndicator();

    // The plugin gives no answer to these, so they are all false.
    bool CheckCanShowGDPR();
    bool CheckCanShowVideo();
    bool ReportGDPRAnalytic(int result);
    bool ReportGDPRAds(int result);
    bool ReportRetentionCount(int currentDayCount);
    bool ReportSessionPlayCount();

    /// Adds the coins and saves.
    void BuyCoinSuccess(int coin);

    /// The level was skipped, by coins or by a video. The result screen takes it and clears it.
    bool IsRewardVideoSuccess = false;
    bool IsShowingRewardVideo = false;

protected:
    void Init() override;

private:
    // The plugin's answers.
    void OnInitNative();
    void ShopAfterRewardVideo(const std::string& isSuccess);
    void StartInterstial();
    void FinishInterstial();
    void HideHouseAds();
    void ShowGDRP();

    Ref<AdPlugin> _adPlugin;
};

}  // namespace vermel
