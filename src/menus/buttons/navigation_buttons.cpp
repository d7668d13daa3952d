/*
 * Buttons that leave the current screen through the `SceneNavigator`. Each runs the base `OnClick`
 * first, then settles whatever shared state the next screen depends on, such as the stage number,
 * the time scale or the pause ad, and asks for the scene last.
 */
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/project_setting.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "common/time_extension.h"
#include "platform/ad_manager.h"
#include "save/common_define.h"

namespace vermel {

/// Fades to the title.
class BackTitleButtonAssistant : public ButtonAssistant {
public:
    enum class Location { Game, Result, StageSelect };

    void Describe(Settings& settings) override { settings.Add("location", _location); }

    void OnClick() override {
        ButtonAssistant::OnClick();
        // `Game` is also the default, so a scene that sets no location ends the pause ad too. From
        // `Result` and `StageSelect` the ad is left as it is.
        if (_location == Location::Game) AdManager::Instance()->UpdateAdWithPause(false);
        SceneNavigator::Instance()->MoveSceneFade(SceneName::TITLE);
    }

private:
    Location _location = Location::Game;
};
REGISTER_COMPONENT(BackTitleButtonAssistant);

/// Starts the next stage of the current game mode.
class NextLevelButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        // Stored before the scene change, since a level screen takes its stage from `CacheData`: a
        // click on stage 7 leads to stage 8.
        CacheData::SetStageNo(CacheData::StageNo() + 1);
        // The game mode picks the scene, so every mode other than `ILoveVermel`, hard mode
        // included, goes on in `GAME`.
        const bool isDrawMode = CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::ILoveVermel;
        SceneNavigator::Instance()->MoveToScene(isDrawMode ? SceneName::YVM_GAME : SceneName::GAME);
    }
};
REGISTER_COMPONENT(NextLevelButtonAssistant);

/// Opens the main mode's level select.
class TitleGameStartButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveToScene(SceneName::LEVEL_SELECT);
    }
};
REGISTER_COMPONENT(TitleGameStartButtonAssistant);

/// Fades to the screen on which the project's type of game chooses a stage, if it has exactly one.
class ToStageSelectButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        // The pause panel sets the scale to 0 through `TimeExtension`, so a click from there has
        // to give it back.
        TimeExtension::RestoreTimeScale();
        const GameType type = ProjectSetting::GameType();
        // For any other type neither test holds, and the click changes no scene.
        if (type == GameType::ModeSelect) SceneNavigator::Instance()->MoveSceneFade(SceneName::MODE_SELECT);
        if (type == GameType::LevelSelect) SceneNavigator::Instance()->MoveSceneFade(SceneName::LEVEL_SELECT);
    }
};
REGISTER_COMPONENT(ToStageSelectButtonAssistant);

}  // namespace vermel
