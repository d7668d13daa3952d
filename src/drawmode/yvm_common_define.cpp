/*
 * Keeps the draw mode's progress in Prefs, with per-stage keys made from a format and the stage
 * number. Star reads clamp what the store holds, so a missing or damaged value still gives a
 * usable one. RecordClear builds on those reads to update the best result, the total and the next
 * stage's lock together.
 */
#include "drawmode/yvm_common_define.h"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "save/define.h"

namespace vermel {
namespace {

std::string KeyOf(const char* format, int stage) {
    // The format is a run-time argument here, so fmt needs runtime() to accept it; stage 7 turns
    // "YVM_Is_Clear_Stage_{0}" into "YVM_Is_Clear_Stage_7".
    return fmt::format(fmt::runtime(format), stage);
}

}  // namespace

bool YVMCommonDefine::IsClearStage(int stage) {
    return Prefs::GetInt(KeyOf(Key_Clear_Stage, stage)) != 0;
}
void YVMCommonDefine::SetClearStage(int stage, bool isClear) {
    Prefs::SetInt(KeyOf(Key_Clear_Stage, stage), isClear);
}
int YVMCommonDefine::GetUnlockedStage() {
    return std::max(1, Prefs::GetInt(Key_Unlocked_Stage, 1));
}
void YVMCommonDefine::SetUnlockedStage(int value) {
    Prefs::SetInt(Key_Unlocked_Stage, value);
}
int YVMCommonDefine::GetTimesGameOver(int stage) {
    return Prefs::GetInt(KeyOf(Key_Time_GameOver_For_Stage, stage));
}
void YVMCommonDefine::SetTimesGameOver(int stage, int value) {
    Prefs::SetInt(KeyOf(Key_Time_GameOver_For_Stage, stage), value);
}
bool YVMCommonDefine::IsShowHintForStage(int stage) {
    return Prefs::GetInt(KeyOf(Key_Show_Hint_For_Stage, stage)) != 0;
}
void YVMCommonDefine::SetIsShowHintForStage(int stage, bool value) {
    Prefs::SetInt(KeyOf(Key_Show_Hint_For_Stage, stage), value);
}

int StarRecord::ChosenGroup() {
    // Unset or damaged, the group would name stages that do not exist (0 gives "-9-0").
    return std::clamp(Prefs::GetInt(Define::KEY_SEND_LEVEL_GROUP, 1), 1, GROUPS);
}

int StarRecord::StarsOf(int stage) {
    return std::clamp(Prefs::GetInt(KeyOf(Define::KEY_STAR_OF_STAGE, stage), LOCKED), LOCKED, MOST_STARS);
}

int StarRecord::Total() {
    // A damaged negative count would shut even the first group, which needs none.
    return std::max(0, Prefs::GetInt(Define::KEY_COUNT_TOTAL_STAR));
}

void StarRecord::Open(int stage) {
    // Writes only over a lock, so opening a stage again keeps its stars.
    if (StarsOf(stage) == LOCKED) Prefs::SetInt(KeyOf(Define::KEY_STAR_OF_STAGE, stage), 0);
}

void StarRecord::RecordClear(int stage, int stars) {
    Prefs::SetInt(Define::KEY_CURRENT_STAR, stars);
    // A locked stage counts as 0 stars here, not -1. Going from 1 star to 3 adds 2 to the total;
    // an equal or worse result adds nothing.
    if (const int gain = stars - std::max(0, StarsOf(stage)); gain > 0) {
        Prefs::SetInt(KeyOf(Define::KEY_STAR_OF_STAGE, stage), stars);
        const int total = Total();  // A damaged one at the top stays there rather than wrapping round.
        Prefs::SetInt(Define::KEY_COUNT_TOTAL_STAR, total > INT_MAX - gain ? INT_MAX : total + gain);
    }
    Open(stage + 1);
}

}  // namespace vermel
