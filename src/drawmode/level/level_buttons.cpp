#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/pencil_manager.h"
#include "drawmode/yvm_common_define.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "save/define.h"
#include "save/user_data.h"

namespace vermel {

/// Sells the level's hint line, which then shows on every retry of the stage.
class InGameButtonHint : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Require("coinLabel", coinLabel);
        settings.Require("disableSprite", disableSprite);
        settings.Require("coinNeedLabel", coinNeedLabel);
    }

    void OnStarted() override {
        const int stage = CacheData::StageNo();
        _coinNeed = stage <= 200 ? 100 + 20 * ((stage - 1) / 20) : 300;
        coinNeedLabel->SetText(std::to_string(_coinNeed));
        if (stage == 1 || stage == MainManager::Instance()->stageUsingHint) DisableMe();
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        const auto pencil = PencilManager::Instance();
        // A hint that does not exist costs nothing.
        if (!pencil || !PencilManager::HintOf(CacheData::StageNo())) return;
        if (UserData::Coin() < _coinNeed) return YVMGameManager::Instance()->ShowShopPopup(true, _coinNeed);

        MainManager::Instance()->stageUsingHint = CacheData::StageNo();
        UserData::SetCoin(UserData::Coin() - _coinNeed);
        coinLabel->SetText(std::to_string(UserData::Coin()));
        DisableMe();
        pencil->ShowHint();
    }

    void DisableMe() {
        _button->SetInteractable(false);
        disableSprite->SetActive(true);
    }

private:
    Ref<Label> coinLabel;
    Ref<SceneObject> disableSprite;
    Ref<Label> coinNeedLabel;
    int _coinNeed = 100;
};
REGISTER_COMPONENT(InGameButtonHint);

/// Starts the level again.
class InGameRetry : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveToScene(SceneName::YVM_GAME);
    }
};
REGISTER_COMPONENT(InGameRetry);

/// Goes to the stage select of the level's group, and forgets a bought hint.
class GameButtonBack : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        MainManager::Instance()->stageUsingHint = -1;
        MainManager::Instance()->levelSelectCurrentScrollViewContentY = -1;
        Prefs::SetInt(Define::KEY_SEND_LEVEL_GROUP, StarRecord::GroupOf(CacheData::StageNo()));
        SceneNavigator::Instance()->MoveToScene(SceneName::YVM_STAGE_SELECT);
    }
};
REGISTER_COMPONENT(GameButtonBack);

/// A message box with fixed texts, whose OK leads to the list of groups.
class AlertBox : public Component {
public:
    void Expose(Operations& operations) override { operations.Add("OnOKClicked", this, &AlertBox::OnOKClicked); }

    void ShowAlert(const std::string& /*titleText*/, const std::string& /*messageText*/) {}
    void OnOKClicked() { SceneNavigator::Instance()->MoveToScene(SceneName::YVM_LEVEL_SELECT); }
};
REGISTER_COMPONENT(AlertBox);

}  // namespace vermel
