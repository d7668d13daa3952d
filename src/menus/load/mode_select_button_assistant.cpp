#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "engine/ui/label.h"
#include "save/user_data.h"

namespace vermel {

/// Shows the best score, and starts its stage by way of the load screen.
class ModeSelectButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Add("stageNo", _stageNo);
        settings.Add("bestScoreText", _bestScoreText);
        settings.Require("eventSystem", _eventSystem);
    }

    void OnStarted() override {
        if (_bestScoreText) _bestScoreText->SetText(std::to_string(UserData::HighScore() * 100));
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        CacheData::SetStageNo(_stageNo);
        _eventSystem->SetActive(false);
        SceneNavigator::Instance()->AddScene(SceneName::LOAD);
    }

private:
    int _stageNo = 1;
    Ref<Label> _bestScoreText;
    /// Holds whatever takes input in this scene.
    Ref<SceneObject> _eventSystem;
};
REGISTER_COMPONENT(ModeSelectButtonAssistant);

}  // namespace vermel
