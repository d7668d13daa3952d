/*
 * Builds one button for each stage of the project, grouped into tables, and slides the whole row
 * of tables sideways to show one at a time. `_currentTableNo` drives the menu: the position and
 * the visibility of the two arrow buttons are worked out from it. Each stage button decides for
 * itself, from the high score, whether it is locked.
 */
#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/project_setting.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "common/grid_deployer.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "save/user_data.h"

namespace vermel {

/// One stage of the paged menu, locked until the high score has reached the stage before it.
class LevelSelectButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Add("stageNo", _stageNo);
        settings.Require("lockSprite", _lockSprite);
        settings.Require("stageNoText", _stageNoText);
    }

    void OnCreated() override {
        // `UpdateUI` uses the base's `_button`, so the base is set up first.
        ButtonAssistant::OnCreated();
        UpdateUI();
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        CacheData::SetStageNo(_stageNo);
        SceneNavigator::Instance()->MoveSceneFade(SceneName::GAME);
    }

    virtual void SetStageNo(int stageNo) {
        _stageNo = stageNo;
        // Padded to five digits, so that names sort in the order of the stages: 00002 comes before
        // 00012.
        Object().SetName(fmt::format("{:05}", stageNo));
        UpdateUI();
    }

    // Locking goes one way. The early return restores neither the sprite, the tap nor the number,
    // so a button must get its final stage before it is locked.
    void UpdateUI() {
        _stageNoText->SetText(std::to_string(_stageNo));
        // Stage 5 needs a high score of 4, and stage 1 needs 0, which opens it for a new player.
        if (UserData::HighScore() >= _stageNo - 1) return;
        Get<Picture>()->SetSprite(_lockSprite);
        _button->SetInteractable(false);
        _stageNoText->Object().SetActive(false);
    }

private:
    int _stageNo = 1;
    Sprite _lockSprite;
    Ref<Label> _stageNoText;
};
REGISTER_COMPONENT(LevelSelectButtonAssistant);

/// A menu of all stages in tables, which the `GridDeployer` beside it lays side by side and two buttons slide along.
class LevelSelectMenu : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("buttonNumInTable", _buttonNumInTable);
        settings.Add("space", _space);
        settings.Require("backTableButton", _backTableButton);
        settings.Require("nextTableButton", _nextTableButton);
    }

    void OnCreated() override { _tableList = Object().Children(); }

    void OnStarted() override {
        // Tables count from 0 and stages from 1. With 20 buttons a table, stage 20 gives 19 / 20 =
        // 0 and stage 21 gives 1.
        _currentTableNo = (CacheData::StageNo() - 1) / ButtonsInTable();
        Object().SetLocalPosition(GetMovePostion());
        _backTableButton->onClick.Add(this, [this] { MoveTable(false); });
        _nextTableButton->onClick.Add(this, [this] { MoveTable(true); });
        // Has to come before `UpdateMoveTableButton`, which takes the number of the last table
        // from the list that is filled here.
        Recreate();
        UpdateMoveTableButton();
    }

    void Recreate() {
        // The old tables must be gone before the new ones are laid out at the end, hence
        // `DestroyNow`.
        for (const auto& child : Object().Children()) DestroyNow(child);
        _tableList.clear();
        for (int stage = 1; stage <= ProjectSetting::StageNum(); ++stage) {
            // With 20 buttons a table, this opens one at stages 1, 21, 41 and so on. Stage 1
            // always opens one, so `_tableList.back()` below has a table to return.
            if ((stage - 1) % ButtonsInTable() == 0) CreateTable();
            const auto button = Instantiate("Prefab/UI/LevelSelectButton", _tableList.back());
            button->SetActive(true);
            button->Get<LevelSelectButtonAssistant>()->SetStageNo(stage);
        }
        for (const auto& table : _tableList) {
            const auto grid = table->Get<GridDeployer>();
            grid->SetNextPivot(GridDeployer::PivotType::First);
            grid->SetSpace(_space);
            // The limit is the number of columns; the rows follow from how many buttons the table
            // holds.
            grid->SetLimit(int(_buttonNumInTable.x));
            grid->Deploy();
        }
        // The buttons within each table were placed above, and this places the tables themselves.
        Get<GridDeployer>()->Deploy();
    }

    Ref<SceneObject> CreateTable() {
        const auto table = _tableList.emplace_back(SceneObject::Create("Table", &Object()));
        table->Add<GridDeployer>();
        return table;
    }

    void MoveTable(bool isRight) {
        // Held at both ends, so a tap that arrives after the last step leaves the number in range.
        _currentTableNo = std::clamp(_currentTableNo + (isRight ? 1 : -1), 0, LastTableNo());
        PositionTween::Begin(Object(), SLIDE_TIME, GetMovePostion())->ease = Ease::SmoothStep;
        UpdateMoveTableButton();
    }

    Vec2 GetMovePostion() const {
        // The row moves left as the number grows: with a spacing of 1000, table 2 is shown at x =
        // -2000. The height stays as the scene set it.
        return {-Get<GridDeployer>()->Space().x * float(_currentTableNo), Object().LocalPosition().y};
    }

    void UpdateMoveTableButton() {
        _backTableButton->Object().SetActive(_currentTableNo > 0);
        _nextTableButton->Object().SetActive(_currentTableNo < LastTableNo());
    }

private:
    static constexpr float SLIDE_TIME = 0.3f;

    // A scene that sets a table of no buttons would otherwise divide by zero.
    int ButtonsInTable() const { return std::max(1, int(_buttonNumInTable.x * _buttonNumInTable.y)); }
    // -1 while there are no tables, which also hides the button for the next one, as 0 < -1 is
    // false.
    int LastTableNo() const { return int(_tableList.size()) - 1; }

    Vec2 _buttonNumInTable;  // Columns and rows.
    Vec2 _space;
    std::vector<Ref<SceneObject>> _tableList;
    int _currentTableNo = 0;
    Ref<ButtonAssistant> _backTableButton;
    Ref<ButtonAssistant> _nextTableButton;
};
REGISTER_COMPONENT(LevelSelectMenu);

}  // namespace vermel
