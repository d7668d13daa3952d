/*
 * Shortcuts that write progress, coins and skins straight into the saved data, without playing for
 * them. `ExposeDeveloperOperations` binds each one by name to this title. The helpers below go
 * through `CommonDefine`, `UserData` and `Prefs`, and some then bring the title's buttons and
 * texts into line with the new state.
 */
#include <fmt/core.h>

#include "common/debug.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "menus/draw_mode_link.h"
#include "menus/title/title_manager.h"
#include "save/define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

// With seven milestones the skin ids run from 12 to 18.
constexpr int FIRST_MILESTONE_SKIN = 12;
constexpr int MILESTONES = 7;

}  // namespace

void TitleManager::ExposeDeveloperOperations(Operations& operations) {
    constexpr int LAST_HARD = CommonDefine::TotalStageHard;
    operations.Add("Add10UnlockLevel", this, [](TitleManager* title) { title->AddUnlockLevels(10); });
    operations.Add("Add100UnlockLevel", this, [](TitleManager* title) { title->AddUnlockLevels(100); });
    operations.Add("UnlockStage14", this, [](TitleManager*) { CommonDefine::SetUnlockedStage(14); });
    operations.Add("UnlockStage99", this, [](TitleManager* title) { title->UnlockUpTo(LAST_HARD); });
    operations.Add("Clear244Normal", this, [](TitleManager* title) { title->UnlockUpTo(CommonDefine::TotalStage); });
    operations.Add("Clear212Hard", this, [](TitleManager* title) { title->ClearHardUpTo(LAST_HARD, 17); });
    // A hard stage counts as cleared when it is below the unlocked one. `LAST_HARD` therefore
    // leaves the last stage open but not cleared, and `LAST_HARD + 1` clears it as well.
    operations.Add("Clear244Hard", this, [](TitleManager* title) { title->ClearHardUpTo(LAST_HARD + 1, 18); });
    operations.Add("AddCoins", this, [](TitleManager*) { UserData::SetCoin(UserData::Coin() + 1000); });
    operations.Add("ClearAllDrawMode", this, &TitleManager::ClearAllDrawMode);
    operations.Add("ClearData", this, &TitleManager::ClearData);
    operations.Add("ClosePopupInform", this, &TitleManager::ClosePopupInform);
    operations.Add("TestFuntion", this, &TitleManager::TestFuntion);
}

void TitleManager::AddUnlockLevels(int count) {
    // Works from the stored value, so presses add up: from stage 5, two presses of the operation
    // for 10 ask for 15 and then 25.
    CommonDefine::SetUnlockedStage(CommonDefine::GetUnlockedStage() + count);
    CommonDefine::GetAndCheckAddListStage(CommonDefine::GetUnlockedStage(), true);
    ShowCurrentUnlock();
}

void TitleManager::UnlockUpTo(int stage) {
    // Stopped before the two checks and not after them, so that a tween which a check may begin is
    // left running.
    Tween::KillAll();
    CommonDefine::SetUnlockedStage(stage);
    CheckUnlockDrawMode();
    CheckUnlockHardMode();
}

void TitleManager::ClearHardUpTo(int stage, int lastSkin) {
    CommonDefine::SetUnlockedStageHard(stage);
    CommonDefine::SetNextHardSkin(MILESTONES);
    // Includes `lastSkin`: 17 marks six skins as owed, 12 to 17, and 18 marks all seven.
    for (int id = FIRST_MILESTONE_SKIN; id <= lastSkin; ++id) UserData::SetOwedSkinCylinder(id);
}

void TitleManager::ClearAllDrawMode() {
    // One past the last stage, so 131 for 130 stages.
    Prefs::SetInt(Define::KEY_NEARLY_STAGE, DRAW_MODE_STAGE_COUNT + 1);
    // The total has a key of its own and is not summed from the stages, which would give only 130
    // * 3 = 390.
    Prefs::SetInt(Define::KEY_COUNT_TOTAL_STAR, 99999);
    // Stages count from 1, and each has its own key, made by putting its number into the pattern.
    // The pattern is a constant from `Define`, which `fmt::runtime` lets `format` parse at run
    // time.
    for (int stage = 1; stage <= DRAW_MODE_STAGE_COUNT; ++stage)
        Prefs::SetInt(fmt::format(fmt::runtime(Define::KEY_STAR_OF_STAGE), stage), 3);
}

void TitleManager::ClearData() {
    Prefs::DeleteAll();
    UserData::Save();
    Tween::KillAll(*this);
    _btnHardMode->SetActive(false);
    _btnDrawMode->SetActive(false);
    CheckShowNewText();
    ShowCurrentUnlock();
}

void TitleManager::ClosePopupInform() {
    // A tween still moving a button would overwrite the places set below, so it has to stop first.
    Tween::KillAll(*this);
    _btnHardMode->SetLocalPosition(_hardStartPos->Position());
    _btnDrawMode->SetLocalPosition(_drawStarPos->Position());
}

/// Logs the level files of a block of the endless order in order, and those that it deals more than once.
void TitleManager::TestFuntion() const {
    struct Repeat {
        int Value;
        int Count;
    };

    std::vector<int> levels;
    for (int i = 0; i < CommonDefine::TotalStage; ++i)
        levels.push_back(UserData::GetEndlessValueForStage(_cStage + i).first);
    std::ranges::sort(levels);
    std::vector<Repeat> repeats;
    for (auto same = levels.begin(); same != levels.end();) {
        // Equal levels are neighbours after the sort, so the distance to the next different one is
        // the count. From 4, 7, 7, 7, 9 only {7, 3} is kept.
        const auto next = std::ranges::find_if(same, levels.end(), [&](int level) { return level != *same; });
        if (next - same > 1) repeats.push_back({*same, int(next - same)});
        same = next;
    }
    // The most frequent come first. The sort is stable, so levels with equal counts stay in rising
    // order: {3, 2}, {7, 3}, {8, 2} becomes {7, 3}, {3, 2}, {8, 2}.
    std::ranges::stable_sort(repeats, std::greater(), &Repeat::Count);
    Debug::Log(UserData::StageEndlessDict().size(), levels, repeats);
}

}  // namespace vermel
