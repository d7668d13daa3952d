#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "drawmode/screens/support_iphone_x.h"
#include "drawmode/thumbnails.h"
#include "drawmode/yvm_common_define.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace vermel {

/// Scrolls the two columns of stages to the row of the highest open one.
class StageManager : public SingletonComponent<StageManager> {
public:
    void Describe(Settings& settings) override { settings.Require("scrollViewPanel", scrollViewPanel); }

    void OnStarted() override {
        constexpr float ROW_POSITIONS[] = {590, 990, 1225, 1225};
        constexpr float TALL_ROW_POSITIONS[] = {690, 1095, 1095, 1095};
        if (const int row = (highestUnlockedIndex - 1) / 2; row > 0)
            scrollViewPanel->SetContentPosition(
                (SupportiPhoneX::IsTall() ? TALL_ROW_POSITIONS : ROW_POSITIONS)[row - 1]);
    }

    int highestUnlockedIndex = 1;

private:
    Ref<ScrollView> scrollViewPanel;
};
REGISTER_COMPONENT(StageManager);

/// One stage of the chosen group, with its picture and best stars.
class StageButton : public ButtonAssistant {
public:
    void Describe(Settings& settings) override {
        settings.Require("mainThumbnail", mainThumbnail);
        settings.Require("lblStageNo", lblStageNo);
        settings.Require("star1", star1);
        settings.Require("star2", star2);
        settings.Require("star3", star3);
        settings.Require("lockedView", lockedView);
        settings.AddWithin("stageIndex", stageIndex, 1, StarRecord::STAGES_A_GROUP);
    }

    void OnCreated() override {
        ButtonAssistant::OnCreated();
        mainFrame = Get<Picture>();
        mainButton = Get<Button>();
        levelGroupIndex = StarRecord::ChosenGroup();
        realStageIndex = StarRecord::FirstStageOf(levelGroupIndex) + stageIndex - 1;
        const int stars = StarRecord::StarsOf(realStageIndex);
        lblStageNo->SetText(std::to_string(realStageIndex));
        lockedView->SetActive(stars == StarRecord::LOCKED);
        if (stars > 0) {
            LoadTexture();
            mainFrame->SetSpriteName("Draw/stage_score_on");
        } else {
            LoadStageNotClearTexture();
            SetFrameLockAndNotClear();
        }
        const Ref<Picture> starPictures[] = {star1, star2, star3};
        for (int i = 0; i < stars; ++i) starPictures[i]->SetSpriteName("Draw/stage_star_on");

        int& highest = StageManager::Instance()->highestUnlockedIndex;
        if (stars != StarRecord::LOCKED) highest = std::max(highest, stageIndex);
    }

    void OnClick() override {
        if (lockedView->IsActive()) return;
        ButtonAssistant::OnClick();
        CacheData::SetStageNo(realStageIndex);
        SceneNavigator::Instance()->MoveToScene(SceneName::YVM_GAME);
    }

    /// The picture saved at the stage's clear.
    void LoadTexture() { mainThumbnail->SetSprite(Thumbnails::Saved(realStageIndex)); }
    /// The stage as it ships.
    void LoadStageNotClearTexture() { mainThumbnail->SetSprite(Thumbnails::BuiltIn(realStageIndex)); }
    /// The button has no pictures of its own for when it is held: whatever picture is on it shows in every state.
    void SetFrameLockAndNotClear() {
        mainFrame->SetSpriteName("Draw/stage_score_off");
        if (const Ref<Picture> look = mainButton->Get<Picture>()) look->SetSpriteName("Draw/stage_score_off");
    }

private:
    Ref<Picture> mainFrame, mainThumbnail;
    Ref<Button> mainButton;
    Ref<Label> lblStageNo;
    Ref<Picture> star1, star2, star3;
    Ref<SceneObject> lockedView;
    int stageIndex = 1;
    int levelGroupIndex = 1;  // The group shown.
    int realStageIndex = 1;
};
REGISTER_COMPONENT(StageButton);

/// Names the stages of the chosen group.
class TopStageName : public Component {
public:
    void OnStarted() override {
        myLabel = Get<Label>();
        const int first = StarRecord::FirstStageOf(StarRecord::ChosenGroup());
        myLabel->SetText(fmt::format("关卡 {}-{}", first, first + StarRecord::STAGES_A_GROUP - 1));
    }

private:
    Ref<Label> myLabel;
};
REGISTER_COMPONENT(TopStageName);

/// From the stage select to the list of groups.
class StageButtonBack : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveToScene(SceneName::YVM_LEVEL_SELECT);
    }
};
REGISTER_COMPONENT(StageButtonBack);

}  // namespace vermel
