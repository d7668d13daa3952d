/*
 * Runs one draw-mode level from start to result. OnStarted resets the clear mark and adds the
 * stage's scene, and GameEnd records the outcome and, after a short delay, moves to the result or
 * back into the level. _isPlayingGame is the gate between them: pausing and ending both clear it,
 * and what finds it cleared does nothing. The stage's picture is taken during play, when something
 * enters a MagnetZone, but stored only on a clear. The UI manager holds the panels, and its resume
 * button undoes what a pause has set.
 */
#include "drawmode/level/yvm_game_manager.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/time_extension.h"
#include "drawmode/pencil/pen_progress.h"
#include "drawmode/thumbnails.h"
#include "drawmode/yvm_common_define.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "platform/ad_manager.h"
#include "platform/custom_vibration.h"
#include "platform/platform_manager.h"
#include "save/common_define.h"
#include "save/define.h"

namespace vermel {
namespace {

constexpr float SECONDS_AFTER_CLEAR = 1.5f;
constexpr float SECONDS_AFTER_FAIL = 0.9f;

/// The square of the screen that becomes the stage's picture, in pixels.
Rect ThumbnailArea() {
    constexpr float BOTTOM = 0.10869565f;
    constexpr float PART_OF_WIDE_SCREEN = 0.85f;
    constexpr float WIDE_SCREEN_MARGIN = 0.075f;  // On the left, where it is rounded down on its own.
    const Vec2 screen = Device::Current().ScreenSize();
    const bool isWide = YVMGameManager::IsWideScreen();
    // On a wide screen of 1536x2048 the side is 1305, the left edge 115 and the bottom 222, which
    // leaves 116 pixels on the right.
    const float side = std::floor(screen.x * (isWide ? PART_OF_WIDE_SCREEN : 1));
    // The square may sit a pixel left of the middle.
    const float left = isWide ? std::floor(screen.x * WIDE_SCREEN_MARGIN) : 0;
    const Vec2 corner(left, std::floor(screen.y * BOTTOM));
    return {corner, corner + side};
}

}  // namespace

bool YVMGameManager::IsWideScreen() {
    // Whole numbers compare the height with one and a half widths: 1536x2048 gives 4096 <= 4608
    // and is wide, 750x1334 gives 2668 <= 2250 and is not.
    return 2 * Device::Current().height <= 3 * Device::Current().width || CommonDefine::IsIPad();
}

void YVMGameManager::Describe(Settings& settings) {
    settings.Require("confettiEffect", _confettiEffect);
    settings.Require("alertShop", alertShop);
}

void YVMGameManager::Expose(Operations& operations) {
    operations.Add("ShowSkipPopup", this, &YVMGameManager::ShowSkipPopup);
    operations.Add("NoThank", this, &YVMGameManager::NoThank);
    operations.Add("SkipStage", this, &YVMGameManager::SkipStage);
    operations.Add("SkipPopupCountDownEnd", this, &YVMGameManager::SkipPopupCountDownEnd);
}

void YVMGameManager::OnCreated() {
    if (!DestroyIfDuplicate()) _confettiEffect->SetActive(false);
}

void YVMGameManager::OnStarted() {
    CacheData::SetIsClear(false);
    PenProgress::Instance()->SetStageNoLabel(CacheData::StageNo());
    Prefs::SetInt(Define::KEY_NEARLY_STAGE, CacheData::StageNo());
    GameStart();
}

void YVMGameManager::GameStart() {
    SceneNavigator::Instance()->AddScene(fmt::format("YVM_Stage{}", CacheData::StageNo()));
    _isPlayingGame = true;
}

void YVMGameManager::GameEnd(bool isClear) {
    // A call while the level is paused is dropped as well, not only one after the end.
    if (!std::exchange(_isPlayingGame, false)) return;
    _outcome = isClear;
    YVMGameUIManager::Instance()->HidePausePanel();
    if (isClear) {
        CustomVibration::Do(EVibrationType::VibrateLightLong_Cancelled, false);
        _confettiEffect->SetActive(true);
        // After a clear of stage 12 this key holds 13, while CacheData keeps 12, under which the
        // stars and the picture are saved below.
        Prefs::SetInt(Define::KEY_NEARLY_STAGE, CacheData::StageNo() + 1);
        CheckSaveStar();
        // Stores the picture taken earlier in the level, or nothing if none was taken.
        SaveTexture();
    }
    After(isClear ? SECONDS_AFTER_CLEAR : SECONDS_AFTER_FAIL, [isClear] {
        CacheData::SetIsClear(isClear);
        SceneNavigator::Instance()->MoveToScene(isClear ? SceneName::YVM_RESULT : SceneName::YVM_GAME);
    });
    // Listeners hear of the end at once, before the delay is over, and find the stars of a clear
    // already recorded.
    OnGameEnd.Raise(isClear);
}

void YVMGameManager::OnApplicationPause(bool paused) {
    // An ended level, or one held by the coins popup, is not playing and stays as it is.
    const auto panel = YVMGameUIManager::Instance()->PausePanel();
    // The exchange has to stay last: placed earlier, it would stop the level even where no panel
    // opens. YVMPauseOnBackground makes the same change and tests the same flag, so whichever runs
    // first keeps the other from setting the time scale again.
    if (!paused || !panel || panel->IsActiveSelf() || !std::exchange(_isPlayingGame, false)) return;
    TimeExtension::SetTimeScale(0);
    panel->SetActive(true);
    AdManager::Instance()->UpdateAdWithPause(true);
}

void YVMGameManager::Pause() {
    // A level that is not playing keeps its time scale, so a second Pause changes nothing.
    if (std::exchange(_isPlayingGame, false)) TimeExtension::SetTimeScale(0);
}

void YVMGameManager::Resume() {
    SetPlayingGame(true);
    TimeExtension::SetTimeScale(1);
}

void YVMGameManager::ShowShopPopup(bool isShow, int price) {
    isShow ? Pause() : Resume();
    alertShop->ShowAlertPopup(isShow, price);
}

void YVMGameManager::CheckSaveStar() {
    StarRecord::RecordClear(CacheData::StageNo(), PenProgress::Instance()->starGet);
}

void YVMGameManager::SaveTexture() {
    if (_screenShot) Thumbnails::Save(CacheData::StageNo(), *_screenShot);
}

void YVMGameManager::ScreenShotNow(bool needToSave) {
    Start(Capture(needToSave));
}

// The picture exists only once the frame has ended. Saving is therefore done in here on request,
// since a caller that saved right after ScreenShotNow would still find the earlier picture or
// none.
Routine YVMGameManager::Capture(bool needToSave) {
    co_await EndOfFrame();
    _screenShot = Graphics::Capture({.area = ThumbnailArea()});
    if (needToSave) SaveTexture();
}

Routine YVMGameManager::SeqScreenShot() {
    co_await Seconds(0.5f);
    ScreenShotNow(true);
    // The capture runs on its own and saves under the current stage number, so it needs this time
    // to finish before the number goes up.
    co_await Seconds(0.5f);
    CacheData::SetStageNo(CacheData::StageNo() + 1);
    SceneNavigator::Instance()->MoveToScene(SceneName::YVM_GAME);
}

void YVMGameManager::ShowSkipPopup() {
    if (const auto popup = YVMGameUIManager::Instance()->SkipPopup()) popup->SetActive(true);
}

void YVMGameManager::NoThank() {
    SceneNavigator::Instance()->MoveToScene(SceneName::YVM_RESULT);
}

void YVMGameManager::SkipStage() {
    PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward);
}

void YVMGameManager::SkipPopupCountDownEnd() {
    // The popup's countdown may run out behind the rewarded video, and must not change the scene
    // then.
    if (!AdManager::Instance()->IsShowingRewardVideo) NoThank();
}

REGISTER_COMPONENT(YVMGameManager);

void YVMGameUIManager::Describe(Settings& settings) {
    // The panels are not required, so their users test them for null first.
    settings.Add("pausePanel", _pausePanel);
    settings.Add("shopItemPanel", _shopItemPanel);
    settings.Add("skipPopup", _skipPopup);
}

void YVMGameUIManager::Expose(Operations& operations) {
    operations.Add("ResumeTouched", this, &YVMGameUIManager::ResumeTouched);
    operations.Add("TitleTouched", this, &YVMGameUIManager::TitleTouched);
}

void YVMGameUIManager::HidePausePanel() {
    if (_pausePanel) _pausePanel->SetActive(false);
}

void YVMGameUIManager::ResumeTouched() {
    // Has no effect once the level has an outcome, so an ended level stays ended.
    YVMGameManager::Instance()->SetPlayingGame(true);
    HidePausePanel();
    TimeExtension::RestoreTimeScale();
    AdManager::Instance()->UpdateAdWithPause(false);
}

void YVMGameUIManager::TitleTouched() {
    // The pause has set the time scale to 0, which must not be carried into the next scene.
    TimeExtension::RestoreTimeScale();
    SceneNavigator::Instance()->MoveToScene(SceneName::YVM_LEVEL_SELECT);
}

REGISTER_COMPONENT(YVMGameUIManager);

/// A trigger that has the stage's picture taken when the first thing enters it.
class MagnetZone : public Component {
public:
    void OnTriggerEnter(Collider&) override {
        // The picture is only held here. A failed try thus leaves the stored one as it was.
        if (!std::exchange(isCaptured, true)) YVMGameManager::Instance()->ScreenShotNow(false);
    }

private:
    bool isCaptured = false;
};
REGISTER_COMPONENT(MagnetZone);

}  // namespace vermel
