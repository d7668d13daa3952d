#pragma once

#include <string>
#include <string_view>

#include "save/skin_kind.h"

namespace vermel {

/// The rules and the record of the player's progress. Every call reads or writes the store directly; the writes reach
/// the disk with the next `UserData::Save`.
class CommonDefine {
public:
    enum class GameMode { Normal = 0, Hard = 1, ILoveVermel = 3 };

    /// The numbered levels of the main mode, and the size of one block of the endless order.
    static constexpr int TotalStage = 272;
    static constexpr int TotalStageHard = 213;
    static constexpr int MaxStageGetSkinHard = 213;
    static constexpr int CylinderSkinWater = 16;
    // Skins from 2 up to these are offered for sale and on trial.
    static constexpr int MaxCylinderSkinTrial = 11;
    static constexpr int MaxVermelSkinTrial = 12;
    // A mode opens once the highest unlocked main level passes its number.
    static constexpr int StageUnlockHardMode = 100;
    static constexpr int StageUnlockILoveVermelMode = 15;

    static constexpr const char* Key_Clear_Stage = "Is_Clear_Stage_{0}";
    static constexpr const char* Key_Unlocked_Stage = "Unlocked_stage";
    static constexpr const char* Key_Unlocked_Stage_Hard = "Unlocked_stage_Hard";
    static constexpr const char* Key_Time_GameOver_For_Stage = "Time_GameOver_Stage_{0}";
    static constexpr const char* Key_Show_Hint_For_Stage = "show_hint_for_stage{0}";
    static constexpr const char* Key_CurrentMode = "Key_current_game_mode";
    static constexpr const char* Key_Current_Cylinder_Trial = "Key_curren_cylinder_trial";
    static constexpr const char* Key_Current_Vermel_Trial = "Key_current_vermel_trial";
    static constexpr const char* Key_Current_Reward_Index = "Key_Current_Reward_Index";
    static constexpr const char* Key_Show_New_Text_Hard = "Key_Show_New_Text";
    static constexpr const char* Key_Next_Hard_Skin = "Key_Next_Hard_Skin";
    static constexpr const char* Key_popup_unlock_hard_mode = "popup_unlock_hard_mode";
    static constexpr const char* Key_Show_New_Text_ILoveVermel = "Key_Show_New_Text_ILoveVermel";
    static constexpr const char* Key_popup_unlock_iloveVermel = "popup_unlock_iLoveVermel_mode";
    static constexpr const char* Key_Run_Anim_For_Index = "Run_anim_for_{0}";
    static constexpr const char* Spawn_Endless_StageList_ForStage = "Create_list_for_endless_rank_{0}";
    static constexpr const char* Key_was_show_popup_hardmode = "";

    static GameMode GetCurrentGameMode();
    static void SetCurrentGameMode(GameMode mode);

    static bool IsClearStage(int stage);
    static void SetClearStage(int stage, bool isClear);
    static int GetTotalClearedStage();
    /// The highest playable level, at least 1.
    static int GetUnlockedStage();
    static void SetUnlockedStage(int stage);
    static int GetUnlockedStageHard();
    static void SetUnlockedStageHard(int stage);
    static int GetTimesGameOver(int stage);
    static void SetTimesGameOver(int stage, int times);
    /// The level was passed over without a clear, so it is not offered the skip again.
    static bool IsShowHintForStage(int stage);
    static void SetIsShowHintForStage(int stage, bool isShown);

    /// The place in the result screen's rotation of reward offers, from 1.
    static int GetCurrentRewardIndex();
    static void SetCurrentRewardIndex(int index);
    /// The place of the next hard-mode skin milestone, from 1.
    static int GetNextHardSkin();
    static void SetNextHardSkin(int index);

    static bool ShouldShowNewModeHard();
    static void SetShouldShowNewModeHard(bool shouldShow);
    static bool ShouldShowNewILoveVermel();
    static void SetShouldShowNewILoveVermel(bool shouldShow);
    static bool ShouldShowPopupUnlockHardMode();
    static void SetShouldShowPopupUnlockHardMode(bool shouldShow);
    static bool ShouldShowPopupUnlockILoveVermel();
    static void SetShouldShowPopupUnlockILoveVermel(bool shouldShow);
    /// The title's unlock animation is pending: index 1 is the hard mode, 2 the draw mode.
    static bool ShouldRunAnimationFor(int index);
    static void SetShouldRunAnimationFor(int index, bool shouldRun);

    /// The text of a `SkinTrial`; empty when none runs.
    static std::string GetCurrentTrial(SkinKind kind);
    static void SetCurrentTrial(SkinKind kind, std::string_view text);
    static std::string GetCurrentCylinderTrial() { return GetCurrentTrial(SkinKind::Cylinder); }
    static void SetCurrentCylinderTrial(std::string_view text) { SetCurrentTrial(SkinKind::Cylinder, text); }
    static std::string GetCurrentVermelTrial() { return GetCurrentTrial(SkinKind::Udon); }
    static void SetCurrentVermelTrial(std::string_view text) { SetCurrentTrial(SkinKind::Udon, text); }
    static void CheckExpiredSkinTrial();

    /// The screen's tallness against that of 750 x 1334.
    static float GetDeviceScale();
    /// The screen is notably taller than 9:16.
    static bool IsIPhoneX();
    static bool IsIPad();

    /// The level file that a main-mode stage plays, or 0 when its endless block was never made. With `shouldCheck` it
    /// also makes the block after the stage's own, if that is still due.
    static int GetAndCheckAddListStage(int stage, bool shouldCheck);
    /// The level file of the current stage: through the endless order in the normal mode, else the stage number.
    static int CurrentLevelFile();
    /// Deals every level file once to the stages of a block. Block 0 is the stages 273 to 544.
    static void SpawnEndlessStageForRank(int rank);
    static bool ShouldSpawnEndlessForRank(int rank);
    static void SetShouldSpawnEndlessForRank(int rank, bool shouldSpawn);
};

}  // namespace vermel
