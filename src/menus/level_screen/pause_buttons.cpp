#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "common/time_extension.h"
#include "platform/ad_manager.h"
#include "play/game_manager.h"

namespace vermel {

/// The base of the buttons that open and close the pause panel.
class PausePanelButton : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Require("canvas", _canvas); }

protected:
    void ChangeState(bool isPause) {
        isPause ? TimeExtension::SetTimeScale(0) : TimeExtension::RestoreTimeScale();
        _canvas->SetActive(isPause);
        AdManager::Instance()->UpdateAdWithPause(isPause);
    }

    Ref<SceneObject> _canvas;
};

/// Stops time and shows the pause panel, also when the game goes to the background.
class PauseButtonAssistant : public PausePanelButton {
public:
    void OnStarted() override {
        GameManager::Instance()->OnGameEnd.Add(this, [](bool) { AdManager::Instance()->UpdateAdWithPause(false); });
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        ChangeState(true);
    }

    void OnApplicationPause(bool paused) override {
        if (paused && !_canvas->IsActiveSelf()) ChangeState(true);
    }
};

/// Hides the pause panel and gives back the time scale from before it.
class ResumeButtonAssistant : public PausePanelButton {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        ChangeState(false);
    }
};

/// Plays the stage again.
class RetryButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveSceneFade(SceneName::GAME);
    }
};

REGISTER_COMPONENT(PauseButtonAssistant);
REGISTER_COMPONENT(ResumeButtonAssistant);
REGISTER_COMPONENT(RetryButtonAssistant);

}  // namespace vermel
