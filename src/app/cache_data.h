#pragma once

namespace vermel {

/// What one scene hands to the next. Never saved: every run starts at stage 1.
class CacheData {
public:
    /// The current stage of the current game mode.
    static int StageNo();
    static void SetStageNo(int stageNo);

    // How the last level ended.
    static bool IsClear();
    static void SetIsClear(bool isClear);
    static bool IsNewRecored();
    static void SetIsNewRecored(bool isNewRecord);
    static float CurrentScore();
    static void SetCurrentScore(float score);

    /// Back to how a run starts.
    static void Refresh();

private:
    struct Asset;
    /// The record, made anew for each run, which thus starts at stage 1 and not cleared.
    static Asset& Entity();
};

}  // namespace vermel
