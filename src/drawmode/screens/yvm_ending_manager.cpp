/*
 * Settles a finished draw-mode level and shows its result. OnStarted records a clear, starts the
 * star routine, shows the outcome and then spends any skip flag before saving. A clear and a skip
 * both go through UnlockNext, but only a clear marks the stage as cleared. A reward video watched
 * on this screen reaches PassOver by its own callback and saves again.
 */
#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "common/time_extension.h"
#include "drawmode/yvm_common_define.h"
#include "engine/storage/prefs.h"
#include "menus/result/result_screen.h"
#include "platform/ad_manager.h"
#include "platform/common_native_manager.h"
#include "platform/custom_vibration.h"
#include "platform/platform_manager.h"
#include "save/common_define.h"
#include "save/define.h"
#include "save/user_data.h"

namespace vermel {

/// The draw mode's result screen: it records the clear, shows its stars one by one, and opens the next stage.
class YVMEndingManager : public ResultScreen {
public:
    void Describe(Settings& settings) override {
        ResultScreen::Describe(settings);
        settings.Require("lblResult", _lblResult);
        settings.Require("star1", _stars[0]);
        settings.Require("star2", _stars[1]);
        settings.Require("star3", _stars[2]);
        settings.Require("nextButton", nextButton);
    }

    void Expose(Operations& operations) override {
        ResultScreen::Expose(operations);
        operations.Add("RetryTouched", this, &YVMEndingManager::RetryTouched);
        operations.Add("acceptContinueTouched", this, &YVMEndingManager::acceptContinueTouched);
        operations.Add("OnClickedRoulette", this, &YVMEndingManager::OnClickedRoulette);
    }

    void OnStarted() override {
        TimeExtension::SetTimeScale(1);
        CommonDefine::CheckExpiredSkinTrial();
        CoinChange(UserData::Coin());

        // Read before CheckSkipStage resets it, because ShowOutcome must treat a skipped level as
        // passed.
        const bool wasSkipped = AdManager::Instance()->IsRewardVideoSuccess;
        // Recorded before CountClears is called, so this clear counts towards the ad threshold and
        // the "All Clear!!" text.
        if (CacheData::IsClear()) RecordClear();
        if (CountClears() >= CLEARS_BEFORE_ADS) ShowInterstitialSoon();
        Start(DelayShowStar());
        ShowOutcome(CacheData::IsClear() || wasSkipped);
        CheckSkipStage();
        _rewardOffer->CheckShowButtonReward(YVMCommonDefine::TotalStage);
        // The screens change scenes without a save, and a kill would lose this visit's progress.
        UserData::Save();
    }

    void RetryTouched() { Leave(SceneName::YVM_GAME); }

    void acceptContinueTouched() {
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this,
                                              [this](bool isComplete) { RewardAfterWatchVideo(isComplete); });
    }

    /// Shows a video that earns nothing.
    void OnClickedRoulette() {
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this, [] {});
    }

private:
    static constexpr float SECONDS_A_STAR = 0.25f;
    static constexpr float OUT_OF_SIGHT = -10000;

    static int CountClears() {
        int count = 0;
        for (int stage = 1; stage <= YVMCommonDefine::TotalStage; ++stage)
            count += YVMCommonDefine::IsClearStage(stage);
        return count;
    }

    static void UnlockNext() {
        // Only the newest unlocked stage moves the limit: with 12 unlocked, passing 12 opens 13,
        // while replaying 5 changes nothing.
        if (CacheData::StageNo() == YVMCommonDefine::GetUnlockedStage())
            YVMCommonDefine::SetUnlockedStage(CacheData::StageNo() + 1);
    }

    static void RecordClear() {
        const int stage = CacheData::StageNo();
        // Must come before SetClearStage, which would make each clear look like a repeat. First
        // clears of stages 1, 10, 20 and so on are reported.
        if (!YVMCommonDefine::IsClearStage(stage) && (stage == 1 || stage % 10 == 0))
            CommonNativeManager::Instance()->ReportToBothChannels(fmt::format("Draw_Stage{0}Clear", stage));
        YVMCommonDefine::SetClearStage(stage, true);
        UnlockNext();
    }

    /// A skip's flag is spent here, and the level passed over.
    static void CheckSkipStage() {
        // The exchange resets the flag as it reads it, so one skip can't pass over a later level
        // too.
        if (std::exchange(AdManager::Instance()->IsRewardVideoSuccess, false)) PassOver();
    }

    static void PassOver() {
        UnlockNext();
        // The stage passed over is set to show its hint, and it stays out of CountClears.
        YVMCommonDefine::SetIsShowHintForStage(CacheData::StageNo(), true);
    }

    void RewardAfterWatchVideo(bool isComplete) {
        // The listener and the offer are closed whether or not the video was completed; only a
        // completed one passes the level.
        Destroy(_rewardOffer->Get<RewardVideoListener>());
        closeHintTouched();
        if (!isComplete) return;
        PassOver();
        // As at the start: a kill would otherwise lose the level passed over.
        UserData::Save();
    }

    void ShowOutcome(bool isPassed) {
        const bool isLast = CacheData::StageNo() == YVMCommonDefine::TotalStage;
        ShowComingSoon(isPassed && isLast);
        // Moved away instead of deactivated, because DelayShowStar may activate the button later
        // and would bring it back into view.
        if (isPassed && isLast) nextButton->SetLocalPosition({0, OUT_OF_SIGHT});
        if (isPassed && !isLast) Start(PopIn(nextButton));
        // A failure comes first, even if every stage was cleared before. "All Clear!!" needs a
        // recorded clear for every stage, so a skipped one holds it back.
        _lblResult->SetText(!isPassed                                      ? "Game Over"
                            : CountClears() == YVMCommonDefine::TotalStage ? "All Clear!!"
                                                                           : "完成!!");
        _lblLevel->SetText(fmt::format("{:02}", CacheData::StageNo()));
    }

    Routine DelayShowStar() {
        const int earned = Prefs::GetInt(Define::KEY_CURRENT_STAR);
        // A stored value above MOST_STARS counts as no stars, which keeps the index below within
        // _stars.
        const int shown = earned <= StarRecord::MOST_STARS ? earned : 0;
        co_await Seconds(SECONDS_A_STAR);
        // Runs at least once, so a result without stars still gives one vibration and then ends
        // before the button is activated. With two stars they appear after 0.25 s and 0.5 s, and
        // the button after 0.75 s.
        for (int i = 0; i < std::max(shown, 1); ++i) {
            CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
            if (i >= shown) co_return;
            _stars[i]->SetActive(true);
            co_await Seconds(SECONDS_A_STAR);
        }
        nextButton->SetActive(true);
    }

    Ref<Label> _lblResult;
    Ref<SceneObject> _stars[StarRecord::MOST_STARS];
    Ref<SceneObject> nextButton;
};
REGISTER_COMPONENT(YVMEndingManager);

}  // namespace vermel
