#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "common/fall_through_catcher.h"
#include "play/game_manager.h"

namespace vermel {

/// A hint over the running level for a player who comes from a menu. Its button or the first touch dismisses it.
class GameHelp : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("help", _help);
        settings.Require("canvas", _canvas);
    }

    void Expose(Operations& operations) override { operations.Add("OnClick", this, &GameHelp::OnClick); }

    void OnStarted() override {
        const std::string& before = SceneNavigator::Instance()->BeforeSceneName();
        if (before.empty() || before == SceneName::GAME || before == SceneName::RESULT) return OnClick();

        _canvas->SetActive(true);
        _help->onClick.Add(this, &GameHelp::OnClick);
        FallThroughCatcher::Instance()->onPress.Add(this, [this](bool isPress) {
            if (isPress) OnClick();
        });
    }

    void OnClick() {
        const auto game = GameManager::Instance();
        if (!game->Outcome()) game->SetPlayingGame(true);
        _canvas->SetActive(false);
        FallThroughCatcher::Instance()->onPress.Remove(this);
    }

private:
    Ref<ButtonAssistant> _help;
    Ref<SceneObject> _canvas;
};
REGISTER_COMPONENT(GameHelp);

}  // namespace vermel
