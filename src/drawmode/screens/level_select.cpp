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

    float WayToHighestGroup() const {
        const float rows = float(std::min(highestUnlockedGroup, LAST_TOP_GROUP) - 1);
        if (SupportiPhoneX::IsTall() && highestUnlockedGroup >= LAST_TOP_GROUP) return ROW_HEIGHT * rows - 220;
        return rows == 0 ? 0 : ROW_HEIGHT * rows - (highestUnlockedGroup > LAST_TOP_GROUP ? 0 : 200);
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
        const int first = StarRecord::FirstStageOf(levelIndex);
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
        if (StarRecord::StarsOf(first) > 0)
            LoadTexture();
        else
            LoadStageNotClearTexture();
        StarRecord::Open(first);
        lblLevelName->SetText(fmt::format("{}-{}", first, first + StarRecord::STAGES_A_GROUP - 1));
        ShowLevelTotalStar(first);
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
    void LoadTexture() { mainThumbnail->SetSprite(Thumbnails::Saved(StarRecord::FirstStageOf(levelIndex))); }
    /// The group's first stage as it ships.
    void LoadStageNotClearTexture() {
        mainThumbnail->SetSprite(Thumbnails::BuiltIn(StarRecord::FirstStageOf(levelIndex)));
    }
    /// The button has no pictures of its own for when it is held: whatever picture is on it shows in every state.
    void SetFrameLockAndNotClear() {
        mainFrame->SetSpriteName("Draw/stage_bg_2");
        if (const Ref<Picture> look = mainButton->Get<Picture>()) look->SetSpriteName("Draw/stage_bg_2");
    }

private:
    void ShowLevelTotalStar(int first) {
        constexpr int ALL_STARS = StarRecord::STAGES_A_GROUP * StarRecord::MOST_STARS;
        int stars = 0;
        for (int i = 0; i < StarRecord::STAGES_A_GROUP; ++i) stars += std::max(0, StarRecord::StarsOf(first + i));
        lblStarGet->SetText(fmt::format("{}/{}", stars, ALL_STARS));
        iconCompleted->SetActive(stars == ALL_STARS);
    }

    Ref<Picture> mainFrame, mainThumbnail;
    Ref<Button> mainButton;
    Ref<SceneObject> normalView, lockedView, iconCompleted;
    Ref<Label> lblLevelName, lblStarGet, lblStarNeed;
    int levelIndex = 1;
};
REGISTER_COMPONENT(LevelSelectButtonYVM);

/// The total of stars, with its icon to the left of the right-aligned text.
class TotalStar : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("iconStar", iconStar); }

    void OnStarted() override {
        const std::string text =
            fmt::format("{}/{}", StarRecord::Total(), YVMCommonDefine::TotalStage * StarRecord::MOST_STARS);
        Get<Label>()->SetText(text);
        iconStar->SetLocalPosition(
            {-27 * float(text.size()) - (text.size() == 5 ? 40 : 30), iconStar->LocalPosition().y});
    }

private:
    Ref<SceneObject> iconStar;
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
