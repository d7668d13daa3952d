#pragma once

#include "menus/draw_mode_link.h"

namespace vermel {

/// The draw mode's record of results. Every call reads or writes the store directly.
class YVMCommonDefine {
public:
    static constexpr int TotalStage = DRAW_MODE_STAGE_COUNT;

    static constexpr const char* Key_Clear_Stage = "YVM_Is_Clear_Stage_{0}";
    static constexpr const char* Key_Unlocked_Stage = DRAW_MODE_UNLOCKED_STAGE_KEY;
    static constexpr const char* Key_Time_GameOver_For_Stage = "YVM_Time_GameOver_Stage_{0}";
    static constexpr const char* Key_Show_Hint_For_Stage = "YVM_show_hint_for_stage{0}";

    static bool IsClearStage(int stage);
    static void SetClearStage(int stage, bool isClear);
    /// At least 1.
    static int GetUnlockedStage();
    static void SetUnlockedStage(int value);
    static int GetTimesGameOver(int stage);
    static void SetTimesGameOver(int stage, int value);
    static bool IsShowHintForStage(int stage);
    static void SetIsShowHintForStage(int stage, bool value);
};

/// The best stars of each stage, which also say which stages are open, and their total, which opens the groups.
class StarRecord {
public:
    static constexpr int STAGES_A_GROUP = 10;
    static constexpr int GROUPS = YVMCommonDefine::TotalStage / STAGES_A_GROUP;
    static constexpr int MOST_STARS = 3;
    static constexpr int LOCKED = -1;

    static int GroupOf(int stage) { return (stage - 1) / STAGES_A_GROUP + 1; }
    static int FirstStageOf(int group) { return (group - 1) * STAGES_A_GROUP + 1; }
    /// The group that the stage select shows.
    static int ChosenGroup();

    /// `LOCKED`, 0 for an open stage without a clear, or 1 to 3.
    static int StarsOf(int stage);
    /// As stored, which may be more than all stages hold, but at least 0.
    static int Total();
    static void Open(int stage);
    /// Keeps the better result and opens the next stage.
    static void RecordClear(int stage, int stars);
};

}  // namespace vermel
