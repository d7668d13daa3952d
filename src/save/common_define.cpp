/*
 * Turns the player's progress into small integers and texts in `Prefs`, one key for each fact, and
 * works out from them which level file a stage plays. Per-stage facts put the stage number into a
 * key pattern. Main stages play the file of their own number, while later ones look it up in the
 * endless table that `UserData` holds. That table is dealt one block at a time, and a flag for
 * each block keeps it from being dealt twice through `GetAndCheckAddListStage`.
 */
#include "save/common_define.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "app/cache_data.h"
#include "engine/core/random.h"
#include "engine/host/device.h"
#include "engine/storage/prefs.h"
#include "save/skin_trial.h"
#include "save/user_data.h"

namespace vermel {
namespace {

// The float literal matters: in integers 1334 / 750 would be 1, not about 1.779.
constexpr float REFERENCE_TALLNESS = 1334.f / 750;
constexpr float TALL_SCREEN_SCALE = 1.1f;

// The level files of the last stages before a block stay out of that block's first places.
constexpr int RECENT_STAGES = 50;
// Applies to the places 0 to 50 of a block, so in block 0 the stages 273 to 323 repeat no file of
// the stages 223 to 272.
constexpr int GUARDED_PLACES = 51;

// The default counts only while the key is missing; once stored, 0 is false and other numbers are
// true.
bool GetFlag(std::string_view key, bool defaultValue) {
    return Prefs::GetInt(key, defaultValue) != 0;
}

/// A damaged stage reads as the first, or as one far into the endless order that its sums still hold: a level every
/// five seconds would take two months to get there.
int GetStage(std::string_view key) {
    constexpr int FURTHEST = 1'000'000;
    return std::clamp(Prefs::GetInt(key), 1, FURTHEST);
}

const char* TrialKey(SkinKind kind) {
    return kind == SkinKind::Cylinder ? CommonDefine::Key_Current_Cylinder_Trial
                                      : CommonDefine::Key_Current_Vermel_Trial;
}

// Stages 1 to 272 are their own file. A later stage that was never dealt gives 0, which is no
// level file.
int LevelFileOf(int stage) {
    return stage > CommonDefine::TotalStage ? UserData::GetEndlessValueForStage(stage).first : stage;
}

}  // namespace

CommonDefine::GameMode CommonDefine::GetCurrentGameMode() {
    const auto mode = static_cast<GameMode>(Prefs::GetInt(Key_CurrentMode));
    // A damaged mode, such as the 2 that no mode has, plays as the main mode rather than as none.
    return mode == GameMode::Hard || mode == GameMode::ILoveVermel ? mode : GameMode::Normal;
}

void CommonDefine::SetCurrentGameMode(GameMode mode) {
    Prefs::SetInt(Key_CurrentMode, static_cast<int>(mode));
}

bool CommonDefine::IsClearStage(int stage) {
    return GetFlag(fmt::format(Key_Clear_Stage, stage), false);
}

void CommonDefine::SetClearStage(int stage, bool isClear) {
    Prefs::SetInt(fmt::format(Key_Clear_Stage, stage), isClear);
}

// Reads 272 keys on each call and leaves the endless stages out.
int CommonDefine::GetTotalClearedStage() {
    int count = 0;
    for (int stage = 1; stage <= TotalStage; ++stage) count += IsClearStage(stage);
    return count;
}

int CommonDefine::GetUnlockedStage() {
    return GetStage(Key_Unlocked_Stage);
}

// Stores the number unchecked and may lower it; the range is enforced when it is read.
void CommonDefine::SetUnlockedStage(int stage) {
    Prefs::SetInt(Key_Unlocked_Stage, stage);
}

int CommonDefine::GetUnlockedStageHard() {
    return GetStage(Key_Unlocked_Stage_Hard);
}

void CommonDefine::SetUnlockedStageHard(int stage) {
    Prefs::SetInt(Key_Unlocked_Stage_Hard, stage);
}

// The key holds only the stage number, so equal numbers from two modes share one count.
int CommonDefine::GetTimesGameOver(int stage) {
    return Prefs::GetInt(fmt::format(Key_Time_GameOver_For_Stage, stage));
}

void CommonDefine::SetTimesGameOver(int stage, int times) {
    Prefs::SetInt(fmt::format(Key_Time_GameOver_For_Stage, stage), times);
}

bool CommonDefine::IsShowHintForStage(int stage) {
    return GetFlag(fmt::format(Key_Show_Hint_For_Stage, stage), false);
}

void CommonDefine::SetIsShowHintForStage(int stage, bool isShown) {
    Prefs::SetInt(fmt::format(Key_Show_Hint_For_Stage, stage), isShown);
}

int CommonDefine::GetCurrentRewardIndex() {
    return Prefs::GetInt(Key_Current_Reward_Index, 1);
}

void CommonDefine::SetCurrentRewardIndex(int index) {
    Prefs::SetInt(Key_Current_Reward_Index, index);
}

int CommonDefine::GetNextHardSkin() {
    return Prefs::GetInt(Key_Next_Hard_Skin, 1);
}

void CommonDefine::SetNextHardSkin(int index) {
    Prefs::SetInt(Key_Next_Hard_Skin, index);
}

// The default is true, so a new player sees the mark until the setter stores false.
bool CommonDefine::ShouldShowNewModeHard() {
    return GetFlag(Key_Show_New_Text_Hard, true);
}

void CommonDefine::SetShouldShowNewModeHard(bool shouldShow) {
    Prefs::SetInt(Key_Show_New_Text_Hard, shouldShow);
}

bool CommonDefine::ShouldShowNewILoveVermel() {
    return GetFlag(Key_Show_New_Text_ILoveVermel, true);
}

void CommonDefine::SetShouldShowNewILoveVermel(bool shouldShow) {
    Prefs::SetInt(Key_Show_New_Text_ILoveVermel, shouldShow);
}

bool CommonDefine::ShouldShowPopupUnlockHardMode() {
    return GetFlag(Key_popup_unlock_hard_mode, true);
}

void CommonDefine::SetShouldShowPopupUnlockHardMode(bool shouldShow) {
    Prefs::SetInt(Key_popup_unlock_hard_mode, shouldShow);
}

bool CommonDefine::ShouldShowPopupUnlockILoveVermel() {
    return GetFlag(Key_popup_unlock_iloveVermel, true);
}

void CommonDefine::SetShouldShowPopupUnlockILoveVermel(bool shouldShow) {
    Prefs::SetInt(Key_popup_unlock_iloveVermel, shouldShow);
}

// Unlike the flags above this one defaults to false: an animation has to be asked for before it
// runs.
bool CommonDefine::ShouldRunAnimationFor(int index) {
    return GetFlag(fmt::format(Key_Run_Anim_For_Index, index), false);
}

void CommonDefine::SetShouldRunAnimationFor(int index, bool shouldRun) {
    Prefs::SetInt(fmt::format(Key_Run_Anim_For_Index, index), shouldRun);
}

std::string CommonDefine::GetCurrentTrial(SkinKind kind) {
    return Prefs::GetString(TrialKey(kind));
}

void CommonDefine::SetCurrentTrial(SkinKind kind, std::string_view text) {
    Prefs::SetString(TrialKey(kind), text);
}

// The kinds are independent, so each needs its own call. Ending a trial may change the skin in use
// and save.
void CommonDefine::CheckExpiredSkinTrial() {
    SkinTrial::EndIfExpired(SkinKind::Cylinder);
    SkinTrial::EndIfExpired(SkinKind::Udon);
}

// A 750 x 1334 screen gives 1, a 1125 x 2436 one about 1.22, and a 3:4 one 0.75.
float CommonDefine::GetDeviceScale() {
    const Vec2 screen = Device::Current().ScreenSize();
    return screen.y / screen.x / REFERENCE_TALLNESS;
}

// Goes by shape and not by model: a screen more than about 1.96 times as tall as wide counts.
bool CommonDefine::IsIPhoneX() {
    return GetDeviceScale() > TALL_SCREEN_SCALE;
}

bool CommonDefine::IsIPad() {
    return Device::Current().model.find("iPad") != std::string::npos;
}

int CommonDefine::GetAndCheckAddListStage(int stage, bool shouldCheck) {
    const int levelFile = LevelFileOf(stage);
    // Stage 100 gives block 0, the stages 273 to 544, and stage 300 gives block 1, the stages 545
    // to 816. Dealing this early has the files ready before the player gets there.
    const int nextRank = stage / TotalStage;
    if (shouldCheck && ShouldSpawnEndlessForRank(nextRank)) SpawnEndlessStageForRank(nextRank);
    return levelFile;
}

int CommonDefine::CurrentLevelFile() {
    return GetCurrentGameMode() == GameMode::Normal ? LevelFileOf(CacheData::StageNo()) : CacheData::StageNo();
}

void CommonDefine::SpawnEndlessStageForRank(int rank) {
    SetShouldSpawnEndlessForRank(rank, false);

    // Block 1 starts at 272 * 2 + 1 = 545.
    const int firstStage = TotalStage * (rank + 1) + 1;
    std::set<int> recentFiles;
    // The block before must already be dealt. Otherwise its stages give file 0, which matches no
    // candidate, and the guard has no effect.
    for (int stage = firstStage - RECENT_STAGES; stage < firstStage; ++stage) recentFiles.insert(LevelFileOf(stage));

    std::vector<int> candidates(TotalStage);
    std::iota(candidates.begin(), candidates.end(), 1);
    for (int place = 0; place < TotalStage; ++place) {
        int drawn;
        // Draws again while a guarded place gets a recent file. This ends: at most 50 files are
        // recent and at most 50 are dealt before the last guarded place, so at least 172 of the
        // 272 remain to choose from.
        do {
            drawn = Random::Index(candidates);
        } while (place < GUARDED_PLACES && recentFiles.contains(candidates[drawn]));
        UserData::AssignEndlessStageValue(firstStage + place, candidates[drawn], false);
        // Removing the drawn file is what deals each one exactly once; the last place takes the
        // single file left.
        candidates.erase(candidates.begin() + drawn);
    }
}

bool CommonDefine::ShouldSpawnEndlessForRank(int rank) {
    return GetFlag(fmt::format(Spawn_Endless_StageList_ForStage, rank), true);
}

void CommonDefine::SetShouldSpawnEndlessForRank(int rank, bool shouldSpawn) {
    Prefs::SetInt(fmt::format(Spawn_Endless_StageList_ForStage, rank), shouldSpawn);
}

}  // namespace vermel
