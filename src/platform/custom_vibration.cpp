/*
 * Vibrates the device if the player's setting allows it, and provides the two buttons, one for on
 * and one for off, that change the setting. Only one of the pair is visible, the one that matches
 * the saved value.
 */
#include "platform/custom_vibration.h"

#include "engine/host/device.h"
#include "platform/common_native_manager.h"
#include "platform/plugin.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

// Every type gives the same short vibration.
void CustomVibration::Do(EVibrationType /*type*/, bool /*fallback*/) {
    if (UserData::IsVibrate()) CommonNativeManager::Instance()->CommonAndroidPlugin().Call("shortVibrate");
}

void CustomVibration::Vibrate() {
    constexpr float SECONDS = 0.4f;
    if (UserData::IsVibrate()) Device::Current().Vibrate(SECONDS);
}

/// One of the pair of buttons that switches vibration. A tablet cannot vibrate and stays off.
class ButtonVibrate : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("anotherButton", _anotherButton);
        settings.Add("isOn", isOn);
    }

    void Expose(Operations& operations) override { operations.Add("OnClick", this, &ButtonVibrate::OnClick); }

    void OnStarted() override {
        // Has to come before the comparison, so that a tablet shows the button for off.
        if (CommonDefine::IsIPad()) UserData::SetIsVibrate(false);
        Object().SetActive(UserData::IsVibrate() == isOn);
    }

    void OnClick() {
        if (CommonDefine::IsIPad()) return;
        // The button shows the present state, so a click on the one for on saves off.
        UserData::SetIsVibrate(!isOn);
        // Checks the value just saved, so the player feels it only when switching vibration on.
        CustomVibration::Vibrate();
        _anotherButton->SetActive(true);
        Object().SetActive(false);
    }

private:
    Ref<SceneObject> _anotherButton;
    bool isOn = false;
};
REGISTER_COMPONENT(ButtonVibrate);

}  // namespace vermel
