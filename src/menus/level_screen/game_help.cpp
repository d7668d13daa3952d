#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "play/game_manager.h"
#include "play/hud/game_ui_manager.h"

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
        _isWaiting = true;
        _help->onClick.Add(this, &GameHelp::OnClick);
        const std::string& before = SceneNavigator::Instance()->BeforeSceneName();
        if (before.empty() || before == SceneName::GAME || before == SceneName::RESULT) GameStart();
    }

    void OnClick() { GameStart(); }

    /// The pause panel does not reach the bottom edge, and a dimmed hint under it looks left behind.
    void OnLateFrame() override {
        if (!_isWaiting) return;
        const auto ui = GameUIManager::Instance();
        const auto panel = ui ? ui->PausePanel() : nullptr;
        _canvas->SetActive(!(panel && panel->IsActive()));
    }

    /// Marks the level playing and hides the hint.
    void GameStart() {
        // A level that has ended must not play again.
        if (const auto game = GameManager::Instance(); !game->Outcome()) game->SetPlayingGame(true);
        _isWaiting = false;
        _canvas->SetActive(false);
    }

private:
    Ref<ButtonAssistant> _help;
    Ref<SceneObject> _canvas;
    bool _isWaiting = false;
};
REGISTER_COMPONENT(GameHelp);

}  // namespace vermel
