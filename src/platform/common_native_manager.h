#pragma once

#include "app/singleton_component.h"

namespace vermel {

class CommonNativePlugin;
class PluginClass;

/// Owns the plugin object, and reports analytics events to its two channels.
class CommonNativeManager : public SingletonComponent<CommonNativeManager> {
public:
    static constexpr const char* FLURRY_GAME_START_KEY = "T_GAME_START";
    static constexpr const char* FLURRY_PLAY_COUNT_KEY_FORMAT = "PLAY_COUNT:{0}";
    static constexpr const char* FLURRY_STAGE_CLEAR_KEY_FORMAT = "Lv_{0}_Clear";
    static constexpr const char* FLURRY_STAGE_ITEM_BIG_KEY_FORMAT = "ItemBigUse";
    static constexpr const char* FLURRY_STAGE_ITEM_SLOW_KEY_FORMAT = "ItemSlowUse";
    static constexpr const char* FLURRY_UNLOCK_CASE_KEY_FORMAT = "Get_Cases_{0}";
    static constexpr const char* FLURRY_UNLOCK_VERMEL_KEY_FORMAT = "Get_Vermels_{0}";

    void Expose(Operations& operations) override;

    const PluginClass& CommonAndroidPlugin() const;

    void ReportToFlurryWithEvent(const std::string& key);
    void ReportToFacebookAnalytic(const std::string& key);
    void ReportToBothChannels(const std::string& key);

    void ReportClearStageNo(int stageNo);
    /// 1 is the big item; anything else the slow one.
    void ReportItemUse(int itemIndex);
    void ReportCylinderSkinUnlock(int skinCount);
    void ReportVermelSkinUnlock(int skinCount);
    /// Each of the first ten plays, then every tenth, hundredth and so on.
    void ReportPlayCountToFlurryIfneeded();

    void ShowCommonWeb();
    void ShowReviewPopUp();
    // The plugin offers neither.
    void ShowAppStoreInApp(int /*id*/) {}
    void ShowNativePopup(const std::string& /*title*/, const std::string& /*message*/) {}

protected:
    void Init() override;

private:
    void OnLoadedScene(int level);

    Ref<CommonNativePlugin> _commonNativePlugin;
};

}  // namespace vermel
