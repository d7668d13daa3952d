#include "common/button_assistant.h"
#include "common/transform_extension.h"
#include "platform/ad_manager.h"
#include "platform/common_native_manager.h"
#include "save/user_data.h"

namespace vermel {

/// Opens the page of our other games, and wears a badge when it has not been pressed for a while.
class HouseAdButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Require("newBadge", _newBadge); }

    void OnStarted() override {
        _newBadge->SetActive(DateTime::Now().DaysSince(UserData::TimeOfPushedHouseAdButton()) >=
                             INTERVAL_MOREAPPS_LASTVIEW);
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        _newBadge->SetActive(false);
        UserData::SetTimeOfPushedHouseAdButton(DateTime::Now());
        CommonNativeManager::Instance()->ShowCommonWeb();
    }

private:
    static constexpr int INTERVAL_MOREAPPS_LASTVIEW = 10;  // Days.

    Ref<SceneObject> _newBadge;
};
REGISTER_COMPONENT(HouseAdButtonAssistant);

/// Opens the ad wall. It starts hidden and leaves the middle place to the house-ad button.
class TitleAdButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Add("houseAdButton", _houseAdButton); }

    void OnCreated() override {
        ButtonAssistant::OnCreated();
        Object().SetActive(false);
        if (_houseAdButton) TransformExtension::SetLocalPositionX(*_houseAdButton, 0);
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        AdManager::Instance()->ShowWallAd();
    }

private:
    Ref<SceneObject> _houseAdButton;
};
REGISTER_COMPONENT(TitleAdButtonAssistant);

}  // namespace vermel
