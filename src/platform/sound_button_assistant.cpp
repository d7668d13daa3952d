#include "common/button_assistant.h"
#include "save/user_data.h"

namespace vermel {

/// One of the pair of buttons that switches the sound. The one that shows while muted has `isMute`, must start active,
/// and decides which of the two is seen first.
class SoundButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Add("isMute", _isMute);
        settings.Require("otherButton", _otherButton);
    }

    void OnStarted() override {
        if (_isMute) Show(UserData::IsMute());
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        UserData::SetIsMute(!UserData::IsMute());
        Show(false);
    }

private:
    void Show(bool thisOne) {
        Object().SetActive(thisOne);
        _otherButton->SetActive(!thisOne);
    }

    bool _isMute = false;
    Ref<SceneObject> _otherButton;
};
REGISTER_COMPONENT(SoundButtonAssistant);

}  // namespace vermel
