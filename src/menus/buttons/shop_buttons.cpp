#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"

namespace vermel {

/// Lays the coin shop over the screen, without raising `onClick`.
class ShopButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override { SceneNavigator::Instance()->AddScene(SceneName::SHOP); }
};
REGISTER_COMPONENT(ShopButtonAssistant);

/// Goes to the coin shop, or lays it over the draw mode's result screen.
class TitleButtonShop : public ButtonAssistant {
public:
    enum class CallFromScene { Title, Game, Result };

    void Describe(Settings& settings) override { settings.Add("callFromScene", callFromScene); }

    void OnClick() override {
        ButtonAssistant::OnClick();
        const auto navigator = SceneNavigator::Instance();
        if (callFromScene != CallFromScene::Result) return navigator->MoveToScene(SceneName::SHOP);
        navigator->SetBeforeSceneName(SceneName::YVM_RESULT);
        navigator->AddScene(SceneName::SHOP);
    }

private:
    CallFromScene callFromScene = CallFromScene::Title;
};
REGISTER_COMPONENT(TitleButtonShop);

}  // namespace vermel
