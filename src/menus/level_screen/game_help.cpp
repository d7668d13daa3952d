#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "play/game_manager.h"

namespace vermel {

/// A hint over the running level for a player who comes from a menu. Only its own button dismisses it.
class GameHelp : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("help", _help);
        settings.Require("canvas", _canvas);
    }

    void Expose(Operations& operations) override { operations.Add("OnClick", this, &GameHelp::OnClick); }

    void OnStarted() override {
        _canvas->SetActive(true);
        _help->onClick.Add(this, &GameHelp::OnClick);
        const std::string& before = SceneNavigator::Instance()->BeforeSceneName();
        if (before.empty() || before == SceneName::GAME || before == SceneName::RESULT) GameStart();
    }

    void OnClick() { GameStart(); }

    /// Marks the level playing and hides the hint.
    void GameStart() {
        // A level that has ended must not play again.
        if (const auto game = GameManager::Instance(); !game->Outcome()) game->SetPlayingGame(true);
        _canvas->SetActive(false);
    }

private:
    Ref<ButtonAssistant> _help;
    Ref<SceneObject> _canvas;
};
REGISTER_COMPONENT(GameHelp);

}  // namespace vermel
