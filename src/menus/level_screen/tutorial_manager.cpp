/*
 * On start the stage number picks one of two lessons, and without one the object switches itself
 * off. The drag lesson lasts until the first press. The item lesson freezes time and waits for
 * `ShowPopup` and `RewardCoind`, which are exposed by name and not called from here. `RewardCoind`
 * ends it by paying, noting that it is done and opening the item panel.
 */
#include "app/cache_data.h"
#include "common/fall_through_catcher.h"
#include "common/time_extension.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween_components.h"
#include "play/hud/game_ui_manager.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// Teaches the drag on stage 1, and on stage 4 hands out coins and leads to the item panel.
class TutorialManager : public Component {
public:
    /// 1 until the coins are paid.
    static constexpr const char* Key_Show_Tut_Stage_4 = "Key_Show_Tut_Stage4";

    void Describe(Settings& settings) override {
        settings.Require("tutorialFinger", _tutorialFinger);
        settings.Require("stage1", _stage1);
        settings.Require("stage4", _stage4);
        settings.Require("popupRewardCoin", _popupRewardCoin);
        settings.Require("btnShowPopup", _btnShowPopup);
    }

    void Expose(Operations& operations) override {
        operations.Add("ShowPopup", this, &TutorialManager::ShowPopup);
        operations.Add("RewardCoind", this, &TutorialManager::RewardCoind);
    }

    void OnStarted() override {
        const int stage = CacheData::StageNo();
        if (stage == DRAG_STAGE)
            TeachDrag();
        else if (stage == ITEM_STAGE && IsItemLessonDue())
            TeachItems();
        else
            Object().SetActive(false);
    }

    void ShowPopup() {
        _popupRewardCoin->SetActive(true);
        _btnShowPopup->SetActive(false);
    }

    void RewardCoind() {
        UserData::SetCoin(UserData::Coin() + GIFT_COINS);
        // Written only with the payment, so a player who leaves the lesson earlier gets it again
        // on the next visit to stage 4.
        Prefs::SetInt(Key_Show_Tut_Stage_4, 0);
        Object().SetActive(false);
        // Closing the panel restores the time scale, and must not find the 0 of a lesson that was left by a retry.
        TimeExtension::ClearTimeStack();
        GameUIManager::Instance()->ShopItemPanel()->SetActive(true);
    }

private:
    static constexpr int DRAG_STAGE = 1;
    static constexpr int ITEM_STAGE = 4;
    static constexpr int GIFT_COINS = 200;
    // An offset from the finger's own place, not a target: a finger at x = -100 slides to x = 150.
    static constexpr Vec2 FINGER_SLIDE{250, 0};

    static bool IsItemLessonDue() {
        // A missing key reads as 1, so the lesson is due for a new player without anything having
        // been saved. Hard mode never shows it, and leaves the key as it is.
        return Prefs::GetInt(Key_Show_Tut_Stage_4, 1) != 0 &&
               CommonDefine::GetCurrentGameMode() != CommonDefine::GameMode::Hard;
    }

    void TeachDrag() {
        _stage1->SetActive(true);
        _stage4->SetActive(false);
        FallThroughCatcher::Instance()->onPress.Add(this, &TutorialManager::onPress);
        // `PingPong` sends the finger back and forth until the object is switched off by the first
        // press.
        PositionTween::Begin(*_tutorialFinger, 1, _tutorialFinger->LocalPosition() + FINGER_SLIDE)->style =
            TweenComponent::Style::PingPong;
    }

    void TeachItems() {
        _stage1->SetActive(false);
        _stage4->SetActive(true);
        Time::SetScale(0);
        // The level loads later, and its cup may set time going again.
        After(0.1f, [] { Time::SetScale(0); });
    }

    void onPress(bool isPress) {
        // The catcher reports releases too, and only a press counts as the player having started
        // to drag.
        if (!isPress) return;
        // The catcher is shared, so without this later presses in the level would keep calling a
        // finished tutorial.
        FallThroughCatcher::Instance()->onPress.Remove(this);
        Object().SetActive(false);
    }

    Ref<SceneObject> _tutorialFinger;
    Ref<SceneObject> _stage1;
    Ref<SceneObject> _stage4;
    Ref<SceneObject> _popupRewardCoin;
    Ref<SceneObject> _btnShowPopup;
};
REGISTER_COMPONENT(TutorialManager);

}  // namespace vermel
