/*
 * Checks the saved progress: keys and defaults, the shuffled endless blocks, skin trials and the
 * test for tall screens. The tests share the fixture's store and device, so time is set through
 * the device's clock and a restart is played by Relaunch. Endless blocks are 272 stages long and
 * start at 273, right after the numbered levels.
 */
#include "save/common_define.h"

#include <numeric>

#include "app/cache_data.h"
#include "save/skin_trial.h"
#include "save/user_data.h"
#include "support/saved_game_test.h"

namespace vermel {
namespace {

using testing::Each;
using testing::Not;
using CommonDefineTest = SavedGameTest;
using Progress = CommonDefine;

// Passes false, which only looks a stage up, so reading a block here never creates one.
std::vector<int> LevelFiles(int firstStage, int count) {
    std::vector<int> files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) files.push_back(Progress::GetAndCheckAddListStage(firstStage + i, false));
    return files;
}

// The clock counts microseconds since 1970 and stands still at the given time: half a second past
// the epoch reads 500000.
void SetClock(DateTime now) {
    Device::Current().clock = [now] { return std::llround(now.SecondsSince(DateTime(1970, 1, 1)) * 1e6); };
}

TEST_F(CommonDefineTest, EachValueHasItsOwnKeyAndDefault) {
    // Reads the default, writes another value, then reads it back both from the raw key and
    // through the getter. A bool is flipped and a number becomes 9, so a default of 1 on a flag
    // must leave 0 under the key. The -1 shows up a key that was never written.
    const auto expectStored = [](const char* key, int start, auto get, auto set, auto... index) {
        EXPECT_EQ(int(get(index...)), start) << key;
        const auto changed =
            static_cast<decltype(get(index...))>(std::is_same_v<decltype(get(index...)), bool> ? !start : 9);
        set(index..., changed);
        EXPECT_EQ(Prefs::GetInt(key, -1), int(changed)) << key;
        EXPECT_EQ(get(index...), changed) << key;
    };
    expectStored("Is_Clear_Stage_272", 0, Progress::IsClearStage, Progress::SetClearStage, 272);
    expectStored("Is_Clear_Stage_273", 0, Progress::IsClearStage, Progress::SetClearStage, 273);
    expectStored("Unlocked_stage", 1, Progress::GetUnlockedStage, Progress::SetUnlockedStage);
    expectStored("Unlocked_stage_Hard", 1, Progress::GetUnlockedStageHard, Progress::SetUnlockedStageHard);
    expectStored("Time_GameOver_Stage_4", 0, Progress::GetTimesGameOver, Progress::SetTimesGameOver, 4);
    expectStored("show_hint_for_stage4", 0, Progress::IsShowHintForStage, Progress::SetIsShowHintForStage, 4);
    expectStored("Key_Current_Reward_Index", 1, Progress::GetCurrentRewardIndex, Progress::SetCurrentRewardIndex);
    expectStored("Key_Next_Hard_Skin", 1, Progress::GetNextHardSkin, Progress::SetNextHardSkin);
    expectStored("Key_Show_New_Text", 1, Progress::ShouldShowNewModeHard, Progress::SetShouldShowNewModeHard);
    expectStored("Key_Show_New_Text_ILoveVermel", 1, Progress::ShouldShowNewILoveVermel,
                 Progress::SetShouldShowNewILoveVermel);
    expectStored("popup_unlock_hard_mode", 1, Progress::ShouldShowPopupUnlockHardMode,
                 Progress::SetShouldShowPopupUnlockHardMode);
    expectStored("popup_unlock_iLoveVermel_mode", 1, Progress::ShouldShowPopupUnlockILoveVermel,
                 Progress::SetShouldShowPopupUnlockILoveVermel);
    expectStored("Run_anim_for_2", 0, Progress::ShouldRunAnimationFor, Progress::SetShouldRunAnimationFor, 2);
    expectStored("Create_list_for_endless_rank_0", 1, Progress::ShouldSpawnEndlessForRank,
                 Progress::SetShouldSpawnEndlessForRank, 0);
    // Stages 272 and 273 were both marked as cleared above, yet only 272 lies within the numbered
    // levels.
    EXPECT_EQ(Progress::GetTotalClearedStage(), 1) << "endless stages do not count";
}

TEST_F(CommonDefineTest, EveryEndlessBlockDealsEachLevelOnceAndRestsTheRecentOnes) {
    std::vector<int> allLevels(272);
    std::iota(allLevels.begin(), allLevels.end(), 1);
    for (int seed = 1; seed <= 20; ++seed) {
        Relaunch(seed);
        for (int rank = 0; rank < 3; ++rank) {
            Progress::SpawnEndlessStageForRank(rank);
            // The blocks start at 273, 545 and 817.
            const int first = 273 + 272 * rank;
            ASSERT_TRUE(std::ranges::is_permutation(LevelFiles(first, 272), allLevels));
            // The first 51 stages of a block share no level with the 50 stages before it: for the
            // block at 545, stages 545 to 595 against 495 to 544. For the first block those 50 are
            // numbered levels 223 to 272.
            ASSERT_THAT(LevelFiles(first, 51), Each(Not(testing::AnyOfArray(LevelFiles(first - 50, 50)))));
        }
    }
}

TEST_F(CommonDefineTest, TheNextBlockIsMadeAheadAndOnlyOnce) {
    // With false, a stage whose block does not exist yet gives 0 and nothing is made.
    EXPECT_EQ(Progress::GetAndCheckAddListStage(300, false), 0);
    EXPECT_TRUE(UserData::StageEndlessDict().empty());

    // With true, a numbered stage still gives its own number but also has the first block made.
    EXPECT_EQ(Progress::GetAndCheckAddListStage(5, true), 5);
    const std::vector<int> block = LevelFiles(273, 272);
    UserData::Save();
    Relaunch(2);
    // A stage short of the block's edge must neither deal the existing block again nor add
    // another, even with another seed.
    Progress::GetAndCheckAddListStage(271, true);
    EXPECT_EQ(LevelFiles(273, 272), block);
    EXPECT_EQ(UserData::StageEndlessDict().size(), 272u);
    // Reaching 272 makes the second block, stages 545 to 816.
    EXPECT_EQ(Progress::GetAndCheckAddListStage(272, true), 272);
    EXPECT_EQ(UserData::StageEndlessDict().rbegin()->first, 816);

    CacheData::SetStageNo(300);
    // Stage 300 is entry 27 of the block in the main mode, while the hard mode takes the number as
    // it is.
    EXPECT_EQ(Progress::CurrentLevelFile(), block[300 - 273]);
    Progress::SetCurrentGameMode(Progress::GameMode::Hard);
    EXPECT_EQ(Progress::CurrentLevelFile(), 300);
}

TEST_F(CommonDefineTest, ATrialEndsOnTheSecondAndTheLastSkinComesBack) {
    const DateTime noon(2024, 2, 29, 12);
    UserData::SetLastUseCylinder(3);
    UserData::SetSkinCylinder(7);
    UserData::SetSkinUdon(7);
    Progress::SetCurrentCylinderTrial(SkinTrial{7, noon}.ToText());
    // One day later than the other trial, on 1 March as 2024 is a leap year, so only one of the
    // two ends below.
    Progress::SetCurrentVermelTrial(SkinTrial{7, noon.AddDays(1)}.ToText());

    // Half a second early the trial must stay, and its text keeps whole seconds.
    SetClock(noon.AddSeconds(-0.5));
    Progress::CheckExpiredSkinTrial();
    EXPECT_EQ(Prefs::GetString("Key_curren_cylinder_trial"), "7;2024-02-29 12:00:00");

    // At the very second of its end the trial is over. The result must also last through a
    // relaunch.
    SetClock(noon);
    Progress::CheckExpiredSkinTrial();
    Relaunch();
    EXPECT_EQ(Progress::GetCurrentCylinderTrial(), "");
    EXPECT_EQ(UserData::SkinCylinder(), 3);
    EXPECT_EQ(Prefs::GetString("Key_current_vermel_trial"), "7;2024-03-01 12:00:00");
    EXPECT_EQ(UserData::SkinUdon(), 7);
}

TEST_F(CommonDefineTest, ATrialThatIsOverOrUnreadableTakesBackOnlyTheLentSkin) {
    constexpr int LAST_USED = 2, OWNED = 4, LENT = 7;
    UserData::SetLastUseUdon(LAST_USED);
    UserData::SetOwedSkinUdon(OWNED);
    SetClock(DateTime(2024, 1, 1));
    // The first text ended one second before the clock's time. The others lack a date, use another
    // format, name 30 February or have no number for the skin.
    for (const char* text : {"7;2023-12-31 23:59:59", "7", "7;", "7;1/2/2999 10:00:00 AM", "7;2999-02-30 00:00:00",
                             "x;2999-01-01 00:00:00"}) {
        for (const int worn : {DEFAULT_SKIN, OWNED, LENT}) {
            UserData::SetSkinUdon(worn);
            Progress::SetCurrentVermelTrial(text);
            Progress::CheckExpiredSkinTrial();
            EXPECT_EQ(Progress::GetCurrentVermelTrial(), "") << text;
            // Only a worn skin that is neither the default nor owned goes back to the last used
            // one: 7 becomes 2, while 4 stays 4.
            EXPECT_EQ(UserData::SkinUdon(), worn == LENT ? LAST_USED : worn) << text;
        }
    }
}

TEST_F(CommonDefineTest, TellsTallScreens) {
    Device::Current().width = 1080;
    Device::Current().height = 1920;
    // 1920 by 1080 is a ratio of about 1.78 and not tall; 2340 by 1080, about 2.17, is.
    EXPECT_NEAR(Progress::GetDeviceScale(), 0.9995, 1e-4);
    EXPECT_FALSE(Progress::IsIPhoneX());
    Device::Current().height = 2340;
    EXPECT_TRUE(Progress::IsIPhoneX());
}

}  // namespace
}  // namespace vermel
