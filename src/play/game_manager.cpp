/*
 * Takes one level from loading to the result screen. Starting it works out the level file, adds
 * its scene and sets the playing flag, which gates both Pause and GameEnd. The end of a level
 * waits a moment, then goes to the result or, after a failure that may be skipped, to a popup
 * offering a skip for coins or a video. The outcome travels to the next scene through CacheData
 * and the reward flag of AdManager, so both must be written before the scene changes.
 */
#include "play/game_manager.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/ResourcesFilePath.h"
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/time_extension.h"
#include "engine/core/resources.h"
#include "engine/host/device.h"
#include "engine/ui/label.h"
#include "platform/ad_manager.h"
#include "platform/common_native_manager.h"
#include "platform/custom_vibration.h"
#include "platform/platform_manager.h"
#include "platform/reward_video_listener.h"
#include "play/hud/alert_popup_controller.h"
#include "play/hud/circular_timer.h"
#include "play/hud/game_ui_manager.h"
#include "play/hud/shop_hub.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

using GameMode = CommonDefine::GameMode;

constexpr int LEVEL_WITHOUT_GAME_OVER_LINE = 40;
constexpr float SECONDS_AFTER_CLEAR = 1.5f;
constexpr float SECONDS_AFTER_FAIL = 0.9f;
constexpr float JAPANESE_ALERT_FONT_SIZE = 34;

/// The level file of the current stage. In the endless order it makes the blocks that are due.
int PrepareLevelFile() {
    const int stage = CacheData::StageNo();
    // Outside the endless order, the stage number is itself the number of the level file.
    if (CommonDefine::GetCurrentGameMode() != GameMode::Normal) return stage;
    // A result of 0 means that no level is listed for this stage yet.
    if (const int level = CommonDefine::GetAndCheckAddListStage(stage, true)) return level;
    // The block that holds the stage. Counted from the stage itself, the last stage of a block, such as 544, would
    // make the block after it and still have no level to play.
    CommonDefine::SpawnEndlessStageForRank(std::max(0, (stage - 1) / CommonDefine::TotalStage - 1));
    // Asked again because the block has only now been made. With a TotalStage of 100, stages 201
    // and 300 would both have asked for block (stage - 1) / 100 - 1 = 1, and stage 301 for block
    // 2.
    return CommonDefine::GetAndCheckAddListStage(stage, true);
}

// Thins out the reports: the hard mode sends stages 1, 10, 20 and so on, the others send 1 to 19
// and then 30, 40 and so on.
void ReportClear(int stage) {
    const auto analytics = CommonNativeManager::Instance();
    if (CommonDefine::GetCurrentGameMode() == GameMode::Hard) {
        if (stage == 1 || stage % 10 == 0) analytics->ReportToBothChannels(fmt::format("HardMode_Lv{0}clear", stage));
    } else if (stage < 20 || (stage > 20 && stage % 10 == 0)) {
        analytics->ReportClearStageNo(stage);
    }
}

bool CanBeSkipped(int stage) {
    return CommonDefine::GetCurrentGameMode() == GameMode::Normal && stage != CommonDefine::TotalStage &&
           !CommonDefine::IsClearStage(stage) && !CommonDefine::IsShowHintForStage(stage);
}

bool IsPausePanelShown() {
    return GameUIManager::Instance()->PausePanel()->IsActiveSelf();
}

// Shared by both ways to skip, so a stage skipped for coins leaves the same flag behind as a
// watched video.
void MarkSkipped() {
    CommonNativeManager::Instance()->ReportToFacebookAnalytic("Stage_Skip");
    AdManager::Instance()->IsRewardVideoSuccess = true;
}

}  // namespace

void GameManager::Describe(Settings& settings) {
    settings.Require("gameOverLine", _gameOverLine);
    settings.Require("confettiEffect", _confettiEffect);
    settings.Require("skipLabel2", _skipLabel2);
    settings.Require("jSkipLabel2", _jSkipLabel2);
    settings.Require("labelsForJapanese", _labelsForJapanese);
    settings.Require("labelsForOther", _labelsForOther);
    settings.Require("alertLabel1", _alertLabel1);
    settings.Require("alertLabel2", _alertLabel2);
    settings.Require("countDownTimer", _countDownTimer);
}

void GameManager::Expose(Operations& operations) {
    operations.Add("Begin", this, &GameManager::Begin);
    operations.Add("Pause", this, &GameManager::Pause);
    operations.Add("Resume", this, &GameManager::Resume);
    operations.Add("SkipStage", this, &GameManager::SkipStage);
    operations.Add("SkipStageNew", this, &GameManager::SkipStageNew);
    operations.Add("NoThank", this, &GameManager::NoThank);
    operations.Add("FinishedPlayingMovieAd", this, &GameManager::FinishedPlayingMovieAd);
}

void GameManager::OnCreated() {
    if (DestroyIfDuplicate()) return;
    _confettiEffect->SetActive(false);
    // A failed read leaves the member as it was, which is why a user such as CylinderBlackHole
    // checks ScriptableObjectData() first.
    if (ScriptableData data; Resources::Read(ResourcesFilePath::UDON_GAME_DATA, data)) _scriptableObjectData = data;
}

void GameManager::OnStarted() {
    ShowLabelsOfLanguage();
    // Kept for the whole level, so the price shown in the popup is the price that SkipStage takes.
    _skipCoin = ShopHub::SkipPrice();
    // Clears the outcome of the level before; HandOver writes the new one after its wait.
    CacheData::SetIsClear(false);
    GameUIManager::Instance()->SetStageNoLabel(CacheData::StageNo());
    GameStart();
}

void GameManager::ShowLabelsOfLanguage() {
    const bool isJapanese = Device::Current().language == Language::Japanese;
    _labelsForJapanese->SetActive(isJapanese);
    _labelsForOther->SetActive(!isJapanese);
    if (!isJapanese) return;
    _alertLabel1->SetFontSize(JAPANESE_ALERT_FONT_SIZE);
    _alertLabel2->SetFontSize(JAPANESE_ALERT_FONT_SIZE);
}

void GameManager::GameStart() {
    const int level = PrepareLevelFile();
    // Read after a missing endless block is made: read before, it is 0 and level file 40 would show the line.
    _gameOverLine->SetActive(level != LEVEL_WITHOUT_GAME_OVER_LINE);
    SceneNavigator::Instance()->AddScene(fmt::format("Stage{}", level));
    // Until this is set, Pause and GameEnd return without doing anything.
    _isPlayingGame = true;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Pause();
}

void GameManager::Pause() {
    // Clearing the flag also makes GameEnd do nothing while the game is paused, until Resume sets
    // it again. That happens even when the panel is up already.
    if (!std::exchange(_isPlayingGame, false)) return;
    // The pause button may have stopped time already, and resuming undoes only one stop.
    if (IsPausePanelShown()) return;
    TimeExtension::SetTimeScale(0);
    GameUIManager::Instance()->PausePanel()->SetActive(true);
    AdManager::Instance()->UpdateAdWithPause(true);
}

void GameManager::Resume() {
    _isPlayingGame = true;
    GameUIManager::Instance()->PausePanel()->SetActive(false);
    OnResume.Raise();
}

void GameManager::GameEnd(bool isClear) {
    // The first outcome counts: a failure reported just after a clear is dropped, and Pause does
    // nothing during the wait that follows.
    if (!std::exchange(_isPlayingGame, false)) return;
    _outcome = isClear;
    GameUIManager::Instance()->PausePanel()->SetActive(false);
    if (isClear) {
        CustomVibration::Do(EVibrationType::VibrateLightLong_Cancelled, false);
        _confettiEffect->SetActive(true);
        ReportClear(CacheData::StageNo());
    }
    Start(HandOver(CacheData::StageNo(), isClear));
    OnGameEnd.Raise(isClear);
}

// Takes the stage as an argument, so the decision after the wait is about the stage that ended,
// even if CacheData has moved on.
Routine GameManager::HandOver(int stage, bool isClear) {
    co_await Seconds(isClear ? SECONDS_AFTER_CLEAR : SECONDS_AFTER_FAIL);
    CacheData::SetIsClear(isClear);
    if (!isClear && CanBeSkipped(stage))
        ShowSkipPopup();
    else
        ShowResult();
}

void GameManager::ShowSkipPopup() {
    // The level may have ended at another time scale, and the popup with its timer should not
    // inherit it.
    TimeExtension::SetTimeScale(1);
    if (!PlatformManager::GetInstance().CheckCanShowVideo(PlatformManager::TYPE_AD_ReAward)) return ShowResult();

    CommonNativeManager::Instance()->ReportToFacebookAnalytic("Stage_Skip_Imp");
    GameUIManager::Instance()->SkipPopup()->SetActive(true);
    // The label's own text serves as the format string, so it has to follow fmt's syntax: an
    // unmatched brace in it throws.
    for (const auto& label : {_skipLabel2, _jSkipLabel2})
        label->SetText(fmt::format(fmt::runtime(label->Text()), _skipCoin));
}

void GameManager::SkipStage() {
    // Holding exactly the price is enough and leaves 0 coins. The alert returns before anything is
    // marked or paid, so the player can still choose the video.
    if (UserData::Coin() < _skipCoin)
        return AlertPopupController::ShowFor(AlertPopupController::AlertPopType::AlertPopTypeSkip);
    MarkSkipped();
    UserData::SetCoin(UserData::Coin() - _skipCoin);
    UserData::Save();
    ShowResult();
}

void GameManager::SkipStageNew() {
    // The listener marks a video request under way. It stays until RewardAfterWatchVideo destroys
    // it, so a second tap in between does nothing.
    if (Get<RewardVideoListener>()) return;
    // Stopped first, so that the countdown does not run out under the video.
    _countDownTimer->StopTimer();
    GameUIManager::Instance()->SkipPopup()->SetActive(false);
    PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this,
                                          [this](bool isComplete) { RewardAfterWatchVideo(isComplete); });
}

// A video that was closed early leads to the result as well, only without the skip mark.
void GameManager::RewardAfterWatchVideo(bool isComplete) {
    Destroy(Get<RewardVideoListener>());
    if (isComplete) MarkSkipped();
    ShowResult();
}

void GameManager::FinishedPlayingMovieAd(const std::string& isSuccess) {
    // Only the exact text "true" counts as watched; "True" or an empty text writes false over the
    // flag.
    AdManager::Instance()->IsRewardVideoSuccess = isSuccess == "true";
    ShowResult();
}

void GameManager::ShowResult() {
    // Going to the background pauses the level under a video too.
    if (IsPausePanelShown()) TimeExtension::RestoreTimeScale();
    // Comes after time is restored, so the result scene does not open with time stopped by Pause.
    SceneNavigator::Instance()->MoveToScene(SceneName::RESULT);
}

REGISTER_COMPONENT(GameManager);

}  // namespace vermel
