/*
 * Runs the title screen: when it starts it decides which of the two extra modes have opened,
 * animates their buttons, and then sends each tap to the scene of the chosen mode. The checks made
 * on start read the saved progress and flags, and an unlock is announced once by turning its popup
 * flag off. A tap stores the stage and the mode before it asks `SceneNavigator` for a scene, and
 * may also clear the flag behind a "new" label. The hard and the draw mode share one unlock check
 * and one animation, and differ only in the `Unlock` values they pass.
 */
#include "menus/title/title_manager.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/transform_extension.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "menus/draw_mode_link.h"
#include "platform/common_native_manager.h"
#include "platform/platform_manager.h"

namespace vermel {
namespace {

using GameMode = CommonDefine::GameMode;

// In points and seconds.
constexpr float SLIDE_DISTANCE = 300;
constexpr float SLIDE_TIME = 0.6f;
// Between the end of the slide and the first sway, so the swaying begins 1.26 s after the slide
// does.
constexpr float REST_AFTER_SLIDE = 0.66f;
constexpr float SWAY_DISTANCE = 25;
// For one way; there and back takes 1.5 s.
constexpr float SWAY_TIME = 0.75f;

void Report(const std::string& event) {
    CommonNativeManager::Instance()->ReportToBothChannels(event);
}

// Sets both together, so that the stage of one mode is not left paired with another mode. Call it
// before moving to the scene.
void Choose(GameMode mode, int stage) {
    CacheData::SetStageNo(stage);
    CommonDefine::SetCurrentGameMode(mode);
}

// Swings between where the button stands now and `toX`, so the caller must have put it at one end
// of the swing first. It ends only when the tweens of the button are killed.
void Sway(SceneObject& button, float toX) {
    Tween::LocalMoveXTo(button, toX, SWAY_TIME).With(Ease::InOutSine).Loops(Tween::FOREVER, Loop::Yoyo);
}

}  // namespace

/// How a mode opens.
struct TitleManager::Unlock {
    // Has to be passed, not just reached: with 20 here, an unlocked stage of 20 leaves the mode
    // closed and 21 opens it.
    int openingLevel;
    // This and the setter below reach the same saved flag. It stays set until the unlock has been
    // announced, and the button is hidden for as long.
    bool (*isPopupDue)();
    void (*setPopupDue)(bool);
    // Picks the saved flag that says whether the slide is still to be played; each mode needs a
    // number of its own.
    int animationIndex;
    const char* event;
    float outward;
};

void TitleManager::Describe(Settings& settings) {
    settings.Require("newText", _newText);
    settings.Require("newTextILoveVermel", _newTextILoveVermel);
    settings.Add("taptoStart", _taptoStart);
    settings.Require("btnDrawMode", _btnDrawMode);
    settings.Require("btnHardMode", _btnHardMode);
    settings.Require("drawStarPos", _drawStarPos);
    settings.Require("hardStartPos", _hardStartPos);
    settings.Require("btnMoreGames", BtnMoreGames);
    settings.Add("cStage", _cStage);
    settings.Require("lblCurrentUnlock", _lblCurrentUnlock);
}

void TitleManager::Expose(Operations& operations) {
    operations.Add("NormalTouched", this, &TitleManager::NormalTouched);
    operations.Add("HardTouched", this, &TitleManager::HardTouched);
    operations.Add("ButtonYVMTouched", this, &TitleManager::ButtonYVMTouched);
    operations.Add("EndlessModeTouched", this, &TitleManager::EndlessModeTouched);
    operations.Add("SetNormalMode", this, &TitleManager::SetNormalMode);
    operations.Add("OnBtnMoreGamesClick", this, &TitleManager::OnBtnMoreGamesClick);
    ExposeDeveloperOperations(operations);
}

// The unlock checks read the unlocked stage as it stands here, before the endless stage is dealt
// with. The button for more games is only ever switched on, and on other channels it keeps the
// state the scene gave it.
void TitleManager::OnStarted() {
    CheckShowNewText();
    CommonDefine::CheckExpiredSkinTrial();
    CheckUnlockHardMode();
    CheckUnlockDrawMode();
    ShowCurrentUnlock();
    if (CommonDefine::ShouldSpawnEndlessForRank(0)) CommonDefine::GetAndCheckAddListStage(1, true);
    if (PlatformManager::GetInstance().getChannel() == "ChannelOppo") BtnMoreGames->SetActive(true);
}

// Adds its event to what `EndlessModeTouched` does; calling that one directly starts the same game
// without a report.
void TitleManager::NormalTouched() {
    Report("NormalGame_Play");
    EndlessModeTouched();
}

void TitleManager::HardTouched() {
    Report("HardMode_Play");
    // The hard mode takes the stage before its unlocked number: at 5 it chooses 4. The other two
    // modes use theirs unchanged.
    Choose(GameMode::Hard, CommonDefine::GetUnlockedStageHard() - 1);
    // The label itself is updated by `CheckShowNewText`, which runs when the title starts, so it
    // is gone on the next visit.
    CommonDefine::SetShouldShowNewModeHard(false);
    SceneNavigator::Instance()->MoveToScene(SceneName::LEVEL_SELECT_HARD);
}

void TitleManager::ButtonYVMTouched() {
    Report("DrawMode_Play");
    // Without a saved value the draw mode begins at stage 1.
    Choose(GameMode::ILoveVermel, Prefs::GetInt(DRAW_MODE_UNLOCKED_STAGE_KEY, 1));
    CommonDefine::SetShouldShowNewILoveVermel(false);
    SceneNavigator::Instance()->MoveToScene(SceneName::YVM_LEVEL_SELECT);
}

void TitleManager::EndlessModeTouched() {
    ChooseMainMode();
    SceneNavigator::Instance()->MoveToScene(SceneName::GAME);
}

void TitleManager::ChooseMainMode() {
    Choose(GameMode::Normal, CommonDefine::GetUnlockedStage());
}

void TitleManager::SetNormalMode() {
    // After a hard-mode visit the list would otherwise start its levels in the hard mode.
    CommonDefine::SetCurrentGameMode(GameMode::Normal);
}

void TitleManager::OnBtnMoreGamesClick() {
    PluginClass("com.service.oppo.OppoManager").Call("jumpSuperGame");
}

void TitleManager::CheckShowNewText() {
    _newText->SetActive(CommonDefine::ShouldShowNewModeHard());
    _newTextILoveVermel->SetActive(CommonDefine::ShouldShowNewILoveVermel());
}

void TitleManager::ShowCurrentUnlock() {
    _lblCurrentUnlock->SetText(std::to_string(CommonDefine::GetUnlockedStage()));
}

void TitleManager::CheckUnlockHardMode() {
    CheckUnlock({CommonDefine::StageUnlockHardMode, &CommonDefine::ShouldShowPopupUnlockHardMode,
                 &CommonDefine::SetShouldShowPopupUnlockHardMode, 1, "Unlock_HardMode", -1},
                *_btnHardMode, *_hardStartPos);
}

void TitleManager::CheckUnlockDrawMode() {
    CheckUnlock({CommonDefine::StageUnlockILoveVermelMode, &CommonDefine::ShouldShowPopupUnlockILoveVermel,
                 &CommonDefine::SetShouldShowPopupUnlockILoveVermel, 2, "Unlock_DrawMode", 1},
                *_btnDrawMode, *_drawStarPos);
}

// Announces the mode the first time the progress suffices, then shows or hides its button and
// starts the animation. On later visits the popup flag is already off, so there is no second
// report.
void TitleManager::CheckUnlock(const Unlock& mode, SceneObject& button, SceneObject& marker) {
    // Has to be read before the flag is cleared below, or the slide would not play on the visit
    // that is owed it.
    bool isFirstTime = CommonDefine::ShouldRunAnimationFor(mode.animationIndex);
    if (CommonDefine::GetUnlockedStage() > mode.openingLevel) {
        if (mode.isPopupDue()) {
            mode.setPopupDue(false);
            Report(mode.event);
            isFirstTime = true;
        }
        CommonDefine::SetShouldRunAnimationFor(mode.animationIndex, false);
    }
    // Follows the flag alone, read again because the block above may have just cleared it. The
    // unlocked stage does not count here.
    button.SetActive(!mode.isPopupDue());
    // The routine goes on after this call, while `mode` is a temporary of the caller, so it is
    // handed references to the objects and plain values, never `mode` itself.
    Start(RunAnimationForButton(&button, &marker, mode.outward, isFirstTime));
}

// On the first showing the button slides in from the side opposite to `outward`, passes its marker
// and then sways; otherwise it stands at the marker and sways at once. With the marker at 100 and
// `outward` -1, it starts at 400, slides to 75, and swings between 75 and 100.
Routine TitleManager::RunAnimationForButton(Ref<SceneObject> button, Ref<SceneObject> marker, float outward,
                                            bool isFirstTime) {
    // A sway loops forever, so one left running would keep pulling at the button.
    Tween::KillAll(*button);
    // Keeps the button out of sight while the routine waits, before it is moved to the start of
    // its slide.
    if (isFirstTime) button->SetLocalScale(0);
    co_await EndOfFrame();

    const float home = marker->LocalPosition().x;
    const float swayed = home + outward * SWAY_DISTANCE;
    button->SetLocalScale(1);
    TransformExtension::SetLocalPositionX(*button, isFirstTime ? home - outward * SLIDE_DISTANCE : home);
    if (isFirstTime) {
        // The slide ends at the outer end of the swing, so the sway after it heads back to the
        // marker. The callback runs after the routine has finished and therefore holds copies of
        // its values.
        Sequence(*button)
            .Add(Tween::LocalMoveXTo(*button, swayed, SLIDE_TIME).With(Ease::OutSine))
            .Wait(REST_AFTER_SLIDE)
            .Call([button, home] { Sway(*button, home); });
    } else {
        Sway(*button, swayed);
    }
}

REGISTER_COMPONENT(TitleManager);

}  // namespace vermel
