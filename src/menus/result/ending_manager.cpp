#include <fmt/format.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "common/time_extension.h"
#include "engine/ui/layout.h"
#include "menus/result/hard_milestones.h"
#include "menus/result/hard_mode_process.h"
#include "menus/result/inform_hard_mode.h"
#include "menus/result/result_screen.h"
#include "platform/ad_manager.h"
#include "platform/common_native_manager.h"
#include "platform/platform_manager.h"
#include "save/user_data.h"

namespace vermel {

namespace {

/// Only clears among the first levels count towards the interstitials.
constexpr int LEVELS_COUNTED_FOR_ADS = 60;
constexpr float MILESTONE_DELAY = 0.15f;

// The title's buttons, as `CommonDefine::SetShouldRunAnimationFor` numbers them.
constexpr int HARD_MODE_BUTTON = 1;
constexpr int DRAW_MODE_BUTTON = 2;

int ClearsUpTo(int lastStage) {
    int clears = 0;
    for (int stage = 1; stage <= lastStage; ++stage) clears += CommonDefine::IsClearStage(stage);
    return clears;
}

void PresentSkin(int id) {
    MainManager::Instance()->CurrentSkinReward = id;
    SceneNavigator::Instance()->AddScene(SceneName::REWARD_CASE);
}

}  // namespace

/// The result screen of the main and hard modes. It records the outcome, opens the next level and grants what was won.
class EndingManager : public ResultScreen {
public:
    void Describe(Settings& settings) override {
        ResultScreen::Describe(settings);
        settings.Require("btnNext", _btnNext);
        settings.Require("btnRetry", _btnRetry);
        settings.Require("btnRetrySmall", _btnRetrySmall);
        settings.Require("btnHint", _btnHint);
        settings.Require("btnSelect", _btnSelect);
        settings.Require("gridMenuBottom", _gridMenuBottom);
        settings.Require("lblTextEnding", _lblTextEnding);
        settings.Require("endingLineColor", _endingLineColor);
        settings.Require("sprRecommentHint", _sprRecommentHint);
        settings.Require("hardModeProcess", _hardModeProcess);
        settings.Add("shownOnClear", _shownOnClear);
        settings.Add("shownOnFailure", _shownOnFailure);
    }

    void Expose(Operations& operations) override {
        ResultScreen::Expose(operations);
        operations.Add("SelectTouched", this, &EndingManager::SelectTouched);
        operations.Add("RetryTouched", this, &EndingManager::RetryTouched);
        operations.Add("NextTouched", this, &EndingManager::NextTouched);
        operations.Add("acceptContinueTouched", this, &EndingManager::acceptContinueTouched);
        operations.Add("CheckUnlockHardSkin", this, &EndingManager::CheckUnlockHardSkin);
        operations.Add("ShowLastRecordVideoTouched", this, &EndingManager::ShowLastRecordVideoTouched);
        operations.Add("ShopTouched", this, &EndingManager::ShopTouched);
        operations.Add("Test", this, &EndingManager::Test);
    }

    void OnStarted() override {
        TimeExtension::SetTimeScale(1);
        CommonDefine::CheckExpiredSkinTrial();
        _stage = CacheData::StageNo();
        _isHard = CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::Hard;
        const bool isClear = CacheData::IsClear();
        const bool isSkipped = AdManager::Instance()->IsRewardVideoSuccess;

        if (isClear) RecordClear();
        if (ClearsUpTo(LEVELS_COUNTED_FOR_ADS) >= CLEARS_BEFORE_ADS) ShowInterstitialSoon();
        ShowBanner(isClear || isSkipped);
        ShowButtons(isClear || isSkipped);
        checkShowHint(isClear || isSkipped);
        CheckSkipStage();
        CoinChange(UserData::Coin());
        _rewardOffer->CheckShowButtonReward(_isHard ? CommonDefine::TotalStageHard : CommonDefine::TotalStage);
        if (!_isHard && (isClear || CommonDefine::IsShowHintForStage(_stage))) {
            CheckAddPopupInformHardMode();
            CheckAddPopupInformILoveVermel();
            _btnRetrySmall->SetActive(false);
        }
        _gridMenuBottom->Reposition();
        // The screens change scenes without a save, and a kill would lose this visit's progress.
        UserData::Save();
    }

    void SelectTouched() {
        const bool isMain = CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::Normal;
        Leave(_isHard ? SceneName::LEVEL_SELECT_HARD : isMain ? SceneName::LEVEL_SELECT : SceneName::TITLE);
    }

    void RetryTouched() { Leave(SceneName::GAME); }

    void NextTouched() {
        CacheData::SetStageNo(_stage + 1);
        SceneNavigator::Instance()->MoveToScene(SceneName::GAME);
    }

    void acceptContinueTouched() {
        if (!_rewardOffer->CanRequestVideo()) return;
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this,
                                              [this](bool isComplete) { RewardAfterWatchVideo(isComplete); });
    }

    void RewardAfterWatchVideo(bool isComplete) {
        Destroy(_rewardOffer->Get<RewardVideoListener>());
        closeHintTouched();
        if (!isComplete) return;
        // The retry button must not pop in over Next.
        Stop(_buttonEntrance);
        PassOverStage();
        // As at the start: a kill would otherwise lose the level passed over.
        UserData::Save();
    }

    void ShowLastRecordVideoTouched() {}
    void ShopTouched() {}
    /// For developers.
    void Test() { PresentSkin(HardMilestones::FIRST_SKIN); }

private:
    bool HasSkinToBuy() const override {
        return !RewardOffer::UnownedSkins(SkinKind::Cylinder).empty() ||
               !RewardOffer::UnownedSkins(SkinKind::Udon).empty();
    }

    /// The main mode goes on without end; the hard mode does not.
    bool HasNextStage() const { return !_isHard || _stage != CommonDefine::TotalStageHard; }

    void RecordClear() {
        if (UnlockNextStage() && !HasNextStage()) _hardModeProcess->CheckShowTopFrameForHard();
        if (_isHard) {
            Invoke("CheckUnlockHardSkin", MILESTONE_DELAY);
        } else if (!CommonDefine::IsClearStage(_stage)) {
            CommonDefine::SetClearStage(_stage, true);
            const int levelFile = UserData::GetEndlessValueForStage(_stage).first;
            UserData::AssignEndlessStageValue(_stage, levelFile != 0 ? levelFile : _stage, true);
        }
    }

    /// Moves the mode's highest open level on when it was this one, and says whether it did.
    bool UnlockNextStage() {
        if (_stage != (_isHard ? CommonDefine::GetUnlockedStageHard() : CommonDefine::GetUnlockedStage())) return false;
        _isHard ? CommonDefine::SetUnlockedStageHard(_stage + 1) : CommonDefine::SetUnlockedStage(_stage + 1);
        return true;
    }

    /// A skip's flag is spent here, and the level passed over.
    void CheckSkipStage() {
        if (std::exchange(AdManager::Instance()->IsRewardVideoSuccess, false)) PassOverStage();
    }

    /// Lets the player go on without a clear: after a skip, or a continue by video.
    void PassOverStage() {
        UnlockNextStage();
        CommonDefine::SetIsShowHintForStage(_stage, true);
        for (const auto& object : {_btnRetry, _btnHint, _sprRecommentHint}) object->SetActive(false);
        // Hard level 213 has no level after it, so a continue there offers no Next.
        _btnNext->SetActive(HasNextStage());
    }

    void ShowBanner(bool isPassed) {
        const bool isAllClear = !_isHard && ClearsUpTo(CommonDefine::TotalStage) == CommonDefine::TotalStage;
        _lblTextEnding->SetText(!isPassed ? "游戏结束" : isAllClear ? "全部通关!!" : "通关!!");
        _lblLevel->SetText(fmt::format("关卡 {:02}", _stage));
        _endingLineColor->SetSpriteName(isPassed ? "ending_line" : "ending_line_2");
        for (const auto& object : _shownOnClear) object->SetActive(isPassed);
        for (const auto& object : _shownOnFailure) object->SetActive(!isPassed);
    }

    void ShowButtons(bool isPassed) {
        const bool isAtEnd = isPassed && !HasNextStage();
        ShowComingSoon(isAtEnd);
        if (!isAtEnd) _buttonEntrance = Start(PopIn(isPassed ? _btnNext : _btnRetry));
        if (!isPassed) _btnRetrySmall->SetActive(false);
        _btnSelect->SetActive(_isHard);
    }

    /// A level passed by a clear or a skip wants no hint, and can be played again from the bottom row.
    void checkShowHint(bool isPassed) {
        if (!isPassed) return;
        _sprRecommentHint->SetActive(false);
        _btnHint->SetActive(false);
        _btnRetrySmall->SetActive(true);
    }

    /// The key counts from 1 and names the milestone to win next; those below it grant nothing again.
    void CheckUnlockHardSkin() {
        const auto milestone = HardMilestones::At(_stage);
        if (!milestone || *milestone < CommonDefine::GetNextHardSkin() - 1) return;
        const int skin = HardMilestones::FIRST_SKIN + *milestone;
        UserData::SetOwedSkinCylinder(skin);
        PresentSkin(skin);
        CommonDefine::SetNextHardSkin(*milestone + 2);
        // The skin won would otherwise wait in memory for the next save, and a kill would lose it.
        UserData::Save();
    }

    void CheckAddPopupInformHardMode() {
        if (_stage != CommonDefine::StageUnlockHardMode || !CommonDefine::ShouldShowPopupUnlockHardMode()) return;
        CommonDefine::SetShouldShowPopupUnlockHardMode(false);
        Announce("Udon/Prefabs/PanelInformHardMode", HARD_MODE_BUTTON, "Unlock_HardMode");
    }

    void CheckAddPopupInformILoveVermel() {
        if (_stage != CommonDefine::StageUnlockILoveVermelMode || !CommonDefine::ShouldShowPopupUnlockILoveVermel())
            return;
        CommonDefine::SetShouldShowPopupUnlockILoveVermel(false);
        Announce("Udon/Prefabs/PanelInformILoveVermel", DRAW_MODE_BUTTON, "Unlock_DrawMode");
    }

    void Announce(std::string_view popupTemplate, int titleButton, const std::string& event) {
        if (const auto popup = Instantiate(popupTemplate, Object())->Get<InformHardMode>()) popup->ShowContent(false);
        CommonDefine::SetShouldRunAnimationFor(titleButton, true);
        CommonNativeManager::Instance()->ReportToBothChannels(event);
    }

    Ref<SceneObject> _btnNext;
    Ref<SceneObject> _btnRetry;
    Ref<SceneObject> _btnRetrySmall;
    Ref<SceneObject> _btnHint;
    Ref<SceneObject> _btnSelect;
    Ref<Grid> _gridMenuBottom;
    Ref<Label> _lblTextEnding;
    Ref<Picture> _endingLineColor;
    Ref<SceneObject> _sprRecommentHint;
    Ref<HardModeProcess> _hardModeProcess;
    std::vector<Ref<SceneObject>> _shownOnClear;
    std::vector<Ref<SceneObject>> _shownOnFailure;

    int _stage = 0;
    bool _isHard = false;
    RoutineId _buttonEntrance = 0;
};
REGISTER_COMPONENT(EndingManager);

}  // namespace vermel
