/*
 * Turns the saved hard-mode progress into a stage bar, a count of skins won and a preview of the
 * next cup. CheckShowTopFrameForHard() picks one of two views, and both end in Fill(), which does
 * the arithmetic. Nothing is cached, so the frame must be refreshed after the saved progress
 * changes.
 */
#include "menus/result/hard_mode_process.h"

#include <fmt/format.h>

#include "app/cache_data.h"
#include "menus/result/hard_milestones.h"

namespace vermel {

std::string HardModeProcess::GetSpriteCylinderNameByIndex(int index) {
    return fmt::format("skin_case_{}_1", HardMilestones::FIRST_SKIN + index);
}

std::string HardModeProcess::GetCylinderNameByIndex(int index, bool isBack) {
    return SkinPreview::GetCylinderNameByIndex(HardMilestones::FIRST_SKIN + index, isBack);
}

void HardModeProcess::Describe(Settings& settings) {
    settings.Add("forEnding", ForEnding);
    settings.Require("lblStageClear", _lblStageClear);
    settings.Require("currentProcessBar", _currentProcessBar);
    settings.Require("lblCylinderArchive", _lblCylinderArchive);
    settings.Require("spriteCylinder", _spriteCylinder);
    settings.Require("elementNotClearAll", _elementNotClearAll);
    settings.Require("clearAllElement", _clearAllElement);
}

void HardModeProcess::OnStarted() {
    if (CommonDefine::GetCurrentGameMode() != CommonDefine::GameMode::Hard) Object().SetActive(false);
    CheckShowTopFrameForHard();
}

void HardModeProcess::CheckShowTopFrameForHard() {
    // The last milestone counts as finished once the stage after it is unlocked.
    const bool isFinished = CommonDefine::GetUnlockedStageHard() > CommonDefine::MaxStageGetSkinHard;
    if (!isFinished) ForEnding ? UpdateCurrentHardProcessEnding() : UpdateCurrentHardProcess();
    _elementNotClearAll->SetActive(!isFinished);
    _clearAllElement->SetActive(isFinished);
}

void HardModeProcess::UpdateCurrentHardProcess() {
    Fill(HardMilestones::GroupOf(CommonDefine::GetUnlockedStageHard()), CommonDefine::GetNextHardSkin() - 1);
}

void HardModeProcess::UpdateCurrentHardProcessEnding() {
    const int won = CommonDefine::GetNextHardSkin() - 1;
    const auto milestone = HardMilestones::At(CacheData::StageNo());
    // The result screen grants the skin a moment after it starts, so a win still due is counted in
    // advance. Clearing stage 60 with one skin won gives milestone 1 >= 1, and the label reads
    // 2/7.
    const bool isAboutToWin = CacheData::IsClear() && milestone && *milestone >= won;
    Fill(std::clamp(won, 0, HardMilestones::COUNT - 1), isAboutToWin ? won + 1 : won);
}

void HardModeProcess::Fill(int group, int skinsWon) {
    const int before = group > 0 ? HardMilestones::STAGES[group - 1] : 0;
    const int size = HardMilestones::STAGES[group] - before;
    // The highest unlocked stage is itself not cleared yet, hence the 1 taken off. With stage 45
    // unlocked, group 1 starts after 30, so 45 - 1 - 30 gives 14/30. The clamp matters when the
    // group follows the skins won and the unlocked stage lies outside it.
    const int cleared = std::clamp(CommonDefine::GetUnlockedStageHard() - 1 - before, 0, size);
    _lblStageClear->SetText(fmt::format("{}/{}", cleared, size));
    _currentProcessBar->SetValue(float(cleared) / float(size));
    _lblCylinderArchive->SetText(fmt::format("{}/{}", skinsWon, HardMilestones::COUNT));
    _spriteCylinder->ShowCup(HardMilestones::FIRST_SKIN + std::min(skinsWon, HardMilestones::COUNT - 1));
}

REGISTER_COMPONENT(HardModeProcess);

}  // namespace vermel
