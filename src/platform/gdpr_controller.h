#pragma once

#include "app/singleton_component.h"

namespace vermel {

/// The panel that asks for consent to analytics (switch A) and to personalised ads (switch B). Its first child is the
/// panel's root.
class GDPRController : public SingletonComponent<GDPRController> {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnEnabled() override;

    /// The plugin's request, which is met until the player has answered once.
    void ShowGDRP();
    void ShowGDRPAtIndex(int index);
    /// Declines the plugin's further requests; it hides nothing.
    void HideGDPR();

    void Next() { TurnTo(_idx + 1); }
    void Back() { TurnTo(_idx - 1); }
    void SwitchA() { SetSwitches(!_settingA, _settingB); }
    void SwitchB() { SetSwitches(_settingA, !_settingB); }
    /// With a switch off, the next page asks once more.
    void Confirm();
    /// From a page before the switches, it gives both consents.
    void Accept();

private:
    void Open(int page);
    void TurnTo(int page);
    void SetSwitches(bool a, bool b);

    Ref<SceneObject> SettingButton;
    std::vector<Ref<SceneObject>> Popup;
    std::vector<Ref<SceneObject>> On;
    std::vector<Ref<SceneObject>> Off;
    bool _settingA = false;
    bool _settingB = false;
    int _idx = 0;
};

}  // namespace vermel
