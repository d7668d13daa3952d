/*
 * Answers the pause panel's buttons and adapts the level UI to the game mode. Resuming undoes the
 * pause and stays in the level, while going to the title drops the remembered time scales and
 * changes the scene.
 */
#include "play/hud/game_ui_manager.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/time_extension.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/ad_manager.h"
#include "play/game_manager.h"
#include "save/common_define.h"

namespace vermel {
namespace {

bool IsHardMode() {
    return CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::Hard;
}

}  // namespace

void GameUIManager::Describe(Settings& settings) {
    settings.Require("pausePanel", _pausePanel);
    settings.Require("shopItemPanel", _shopItemPanel);
    settings.Require("skipPopup", _skipPopup);
    settings.Require("alertPopup", _alertPopup);
    settings.Require("stageNoLabel", _stageNoLabel);
    settings.Add("help", _help);
    settings.Require("spriteSelect", _spriteSelect);
}

void GameUIManager::Expose(Operations& operations) {
    operations.Add("ResumeTouched", this, &GameUIManager::ResumeTouched);
    operations.Add("TitleTouched", this, &GameUIManager::TitleTouched);
}

void GameUIManager::OnCreated() {
    // The duplicate check comes first, so a second instance leaves the sprite alone. In hard mode
    // the sprite keeps the picture set in the scene.
    if (!DestroyIfDuplicate() && !IsHardMode()) _spriteSelect->SetSpriteName("main_btn_home");
}

void GameUIManager::SetStageNoLabel(int stageNo) {
    // Pads to at least two digits: 7 becomes "07", while 123 stays "123".
    _stageNoLabel->SetText(fmt::format("{:02}", stageNo));
}

void GameUIManager::ResumeTouched() {
    // The panel can open on a level that has ended, when the game goes to the background; that level stays ended.
    if (const auto game = GameManager::Instance(); !game->Outcome()) game->SetPlayingGame(true);
    _pausePanel->SetActive(false);
    TimeExtension::RestoreTimeScale();
    AdManager::Instance()->UpdateAdWithPause(false);
}

void GameUIManager::TitleTouched() {
    // The level may be left while time is stopped. Clearing the stack and setting the scale to 1
    // keeps that stop from carrying over into the next scene.
    TimeExtension::ClearTimeStack();
    TimeExtension::SetTimeScale(1);
    SceneNavigator::Instance()->MoveToScene(IsHardMode() ? SceneName::LEVEL_SELECT_HARD : SceneName::TITLE);
}

REGISTER_COMPONENT(GameUIManager);

}  // namespace vermel
