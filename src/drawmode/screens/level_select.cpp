#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "drawmode/screens/support_iphone_x.h"
#include "drawmode/thumbnails.h"
#include "drawmode/yvm_common_define.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "save/define.h"

namespace vermel {

/// Scrolls the list of groups to where the player was, or to the highest open group.
class LevelSelectManagerYVM : public SingletonComponent<LevelSelectManagerYVM> {
public:
    void Describe(Settings& settings) override { settings.Require("scrollViewPanel", scrollViewPanel); }

    void OnStarted() override {
        const float remembered = MainManager::Instance()->levelSelectCurrentScrollViewContentY;
        scrollViewPanel->SetContentPosition(remembered > 0 ? remembered
                                                           : GetCurrentScrollViewContentY() + WayToHighestGroup());
    }

    float GetCurrentScrollViewContentY() const { return scrollViewPanel->ContentPosition(); }

    int highestUnlockedGroup = 1;

private:
    static constexpr float ROW_HEIGHT = 370;
    static constexpr int LAST_TOP_GROUP = StarRecord::GROUPS - 2;

    float WayToHighestGroup() {
        float offset = 200;
        // The last groups are all in view once the list shows its last full row.
        if (highestUnlockedGroup > LAST_TOP_GROUP) {
            highestUnlockedGroup = LAST_TOP_GROUP;
            offset = 0;
        }
        float way = highestUnlockedGroup >= 2 ? ROW_HEIGHT * float(highestUnlockedGroup - 1) - offset : 0;
        if (SupportiPhoneX::IsTall() && highestUnlockedGroup > LAST_TOP_GROUP - 1)
            way = ROW_HEIGHT * float(LAST_TOP_GROUP - 1) - 220;
        return way;
    }

    Ref<ScrollView> scrollViewPanel;
};
REGISTER_COMPONENT(LevelSelectManagerYVM);

/// One group of ten stages: open with its stars, or locked with the stars that it needs.
class LevelSelectButtonYVM : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Require("mainFrame", mainFrame);
        settings.Require("mainThumbnail", mainThumbnail);
        settings.Require("normalView", normalView);
        settings.Require("lockedView", lockedView);
        settings.Require("lblLevelName", lblLevelName);
        settings.Require("lblStarGet", lblStarGet);
        settings.Require("iconCompleted", iconCompleted);
        settings.Require("lblStarNeed", lblStarNeed);
        settings.AddWithin("levelIndex", levelIndex, 1, StarRecord::GROUPS);
    }

    void OnCreated() override {
        ButtonAssistant::OnCreated();
        mainButton = Get<Button>();
        minValue = StarRecord::FirstStageOf(levelIndex);
        maxValue = minValue + StarRecord::STAGES_A_GROUP - 1;
        const int needed = Define::STAR_UNLOCK_LEVEL[levelIndex - 1];
        const bool isOpen = StarRecord::Total() >= needed;
        normalView->SetActive(isOpen);
        lockedView->SetActive(!isOpen);
        if (!isOpen) {
            LoadStageNotClearTexture();
            SetFrameLockAndNotClear();
            lblStarNeed->SetText(std::to_string(needed));
            return;
        }

        mainFrame->SetSpriteName("Draw/stage_bg_1");
        if (StarRecord::StarsOf(minValue) > 0)
            LoadTexture();
        else
            LoadStageNotClearTexture();
        StarRecord::Open(minValue);
        lblLevelName->SetText(fmt::format("{}-{}", minValue, maxValue));
        ShowLevelTotalStar();
        int& highest = LevelSelectManagerYVM::Instance()->highestUnlockedGroup;
        highest = std::max(highest, levelIndex);
    }

    void OnClick() override {
        if (lockedView->IsActive()) return;
        ButtonAssistant::OnClick();
        MainManager::Instance()->levelSelectCurrentScrollViewContentY =
            LevelSelectManagerYVM::Instance()->GetCurrentScrollViewContentY();
        Prefs::SetInt(Define::KEY_SEND_LEVEL_GROUP, levelIndex);
        SceneNavigator::Instance()->MoveToScene(SceneName::YVM_STAGE_SELECT);
    }

    /// The picture saved at the group's first clear.
    void LoadTexture() { mainThumbnail->SetSprite(Thumbnails::Saved(minValue)); }
    /// The group's first stage as it ships.
    void LoadStageNotClearTexture() { mainThumbnail->SetSprite(Thumbnails::BuiltIn(minValue)); }
    /// The button has no pictures of its own for when it is held: whatever picture is on it shows in every state.
    void SetFrameLockAndNotClear() {
        mainFrame->SetSpriteName("Draw/stage_bg_2");
        if (const Ref<Picture> look = mainButton->Get<Picture>()) look->SetSpriteName("Draw/stage_bg_2");
    }

private:
    void ShowLevelTotalStar() {
        constexpr int ALL_STARS = StarRecord::STAGES_A_GROUP * StarRecord::MOST_STARS;
        int stars = 0;
        for (int stage = minValue; stage <= maxValue; ++stage) stars += std::max(0, StarRecord::StarsOf(stage));
        lblStarGet->SetText(fmt::format("{}/{}", stars, ALL_STARS));
        iconCompleted->SetActive(stars == ALL_STARS);
    }

    Ref<Picture> mainFrame, mainThumbnail;
    Ref<Button> mainButton;
    Ref<SceneObject> normalView, lockedView, iconCompleted;
    Ref<Label> lblLevelName, lblStarGet, lblStarNeed;
    int levelIndex = 1;
    int minValue = 1, maxValue = 10;  // The group's first and last stage.
};
REGISTER_COMPONENT(LevelSelectButtonYVM);

/// The total of stars, with its icon to the left of the right-aligned text.
class TotalStar : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("iconStar", iconStar); }

    void OnStarted() override {
        const std::string text =
            fmt::format("{}/{}", StarRecord::Total(), YVMCommonDefine::TotalStage * StarRecord::MOST_STARS);
        myLabel = Get<Label>();
        myLabel->SetText(text);
        iconStar->SetLocalPosition(
            {-27 * float(text.size()) - (text.size() == 5 ? 40 : 30), iconStar->LocalPosition().y});
    }

private:
    Ref<SceneObject> iconStar;
    Ref<Label> myLabel;
};
REGISTER_COMPONENT(TotalStar);

/// From the list of groups to the title.
class LevelSelectButtonBack : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveToScene(SceneName::TITLE);
    }
};
REGISTER_COMPONENT(LevelSelectButtonBack);

}  // namespace vermel
