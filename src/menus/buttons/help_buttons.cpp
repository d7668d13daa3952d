#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "common/button_assistant.h"
#include "platform/ad_manager.h"

namespace vermel {

/// Opens the title's help panel.
class HelpButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Require("helpCanvas", _helpCanvas); }

    void OnClick() override {
        ButtonAssistant::OnClick();
        AdManager::Instance()->UpdateAdWithTitleHelp();
        _helpCanvas->SetActive(true);
    }

private:
    Ref<SceneObject> _helpCanvas;
};
REGISTER_COMPONENT(HelpButtonAssistant);

/// The title's help panel, which is one button that closes it.
class TitleHelp : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        Object().SetActive(false);
        AdManager::Instance()->UpdateAdWithScene(SceneName::TITLE, false);
    }
};
REGISTER_COMPONENT(TitleHelp);

}  // namespace vermel
