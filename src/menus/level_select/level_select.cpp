#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "engine/core/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "menus/menu_scene.h"
#include "save/common_define.h"

namespace vermel {

/// One level of the main mode's list: locked, or open with the marks of a clear and of a skip.
class LevelSelectButton : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("lblDisplay", _lblDisplay);
        settings.Add("stageIndex", _stageIndex);
        settings.Require("clearMark", _clearMark);
        settings.Require("unlockMark", _unlockMark);
    }

    void Expose(Operations& operations) override { operations.Add("OnClick", this, &LevelSelectButton::OnClick); }

    void OnStarted() override {
        _canTap =
            _stageIndex <= std::max(1, UnlockedStage()) && SceneFile::Exists(fmt::format("Stage{0}", _stageIndex));
        Object().SetName(fmt::format("Level{}", _stageIndex));
        _lblDisplay->SetText(std::to_string(_stageIndex));
        _clearMark->SetActive(IsCleared(_stageIndex));
        _unlockMark->SetActive(_canTap && CommonDefine::IsShowHintForStage(_stageIndex));
        // A locked level still shows its number; it only takes no tap.
        Get<Picture>()->SetSpriteName(_canTap ? "main_select_stage" : "main_select_stage_lock");
        Get<Button>()->SetPressFeedback(_canTap);
    }

    /// Shows when the button starts.
    void setStageIndex(int index) { _stageIndex = index; }

    void OnClick() {
        if (!_canTap) return;
        CacheData::SetStageNo(_stageIndex);
        SceneNavigator::Instance()->MoveToScene(SceneName::GAME);
    }

private:
    virtual int UnlockedStage() const { return CommonDefine::GetUnlockedStage(); }
    virtual bool IsCleared(int stage) const { return CommonDefine::IsClearStage(stage); }

    Ref<Label> _lblDisplay;
    int _stageIndex = 1;
    Ref<SceneObject> _clearMark;
    Ref<SceneObject> _unlockMark;
    bool _canTap = false;
};
REGISTER_COMPONENT(LevelSelectButton);

/// One level of the hard mode's list.
class LevelSelectButtonHard : public LevelSelectButton {
    int UnlockedStage() const override { return CommonDefine::GetUnlockedStageHard(); }
    bool IsCleared(int stage) const override { return stage < UnlockedStage(); }
};
REGISTER_COMPONENT(LevelSelectButtonHard);

/// Lists the main mode's levels by copying the first row, and opens the list at the current stage.
class LevelSelectManager : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rowPrefaps", _rowPrefaps);
        settings.Require("scrollView", _scrollView);
        settings.Require("scrollBar", _scrollBar);
        settings.Require("lblComingSoon", _lblComingSoon);
    }

    void Expose(Operations& operations) override {
        operations.Add("BackTitleTouched", this, &LevelSelectManager::BackTitleTouched);
    }

    void OnCreated() override {
        const int rows = (LevelCount() + LEVELS_A_ROW - 1) / LEVELS_A_ROW;
        for (int row = 1; row < rows; ++row) AddRow(row);
        _lblComingSoon->SetLocalPosition(PlaceOfRow(rows));

        // The middle of the current row, as a part of the way from the first row to the list's end.
        const int current = (CacheData::StageNo() - 1) / LEVELS_A_ROW;
        if (current > 0 && current < rows) _percent = (float(current) + 0.5f) / (float(rows) - 0.5f) - SCROLL_LEAD;
    }

    void OnStarted() override {
        _scrollBar->SetValue(_percent);
        FitToTallScreen(*_scrollView);
    }

    /// To the top, the middle or the end, whichever `percent` is near.
    Routine setScrollBar(float percent) {
        co_await Seconds(0.0001f);
        _scrollBar->SetValue(percent <= 0.4f ? 0 : percent < 0.6f ? 0.5f : 1);
    }

    void BackTitleTouched() { SceneNavigator::Instance()->MoveToScene(SceneName::TITLE); }

private:
    static constexpr int LEVELS_A_ROW = 5;
    static constexpr float ROW_HEIGHT = 150;
    static constexpr float SCROLL_LEAD = 0.0075f;

    virtual int LevelCount() const { return CommonDefine::TotalStage; }

    Vec2 PlaceOfRow(int row) const { return _rowPrefaps->LocalPosition() - Vec2(0, ROW_HEIGHT * float(row)); }

    void AddRow(int row) {
        const auto copy = Instantiate(_rowPrefaps, _rowPrefaps->Parent());
        copy->SetName(fmt::format("Row{0}", row + 1));
        copy->SetLocalPosition(PlaceOfRow(row));
        for (const auto& button : copy->GetAllInChildren<LevelSelectButton>()) {
            button->setStageIndex(++currentStageIndex);
            button->Object().SetActive(currentStageIndex <= LevelCount());
        }
    }

    Ref<SceneObject> _rowPrefaps;
    Ref<ScrollView> _scrollView;
    Ref<ScrollBar> _scrollBar;
    Ref<SceneObject> _lblComingSoon;
    int currentStageIndex = LEVELS_A_ROW;
    float _percent = 0;
};
REGISTER_COMPONENT(LevelSelectManager);

/// The same for the hard mode.
class LevelSelectManagerHard : public LevelSelectManager {
    int LevelCount() const override { return CommonDefine::TotalStageHard; }
};
REGISTER_COMPONENT(LevelSelectManagerHard);

}  // namespace vermel
