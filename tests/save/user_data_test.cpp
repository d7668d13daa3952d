/*
 * Checks that progress and settings survive a restart, and that odd stored values are read as
 * usable ones. A typical test sets values through UserData, writes them out with UserData::Save
 * and calls Relaunch, which restarts the engine and reopens the same preferences folder, so that
 * only what reached the disk can be read back. Access through Prefs plants or inspects the raw
 * stored form, while UserData and CommonDefine show what the game makes of it. A value that is set
 * but not saved is expected to be gone after a Relaunch, and several checks depend on that.
 */
#include "save/user_data.h"

#include <algorithm>
#include <climits>

#include "app/cache_data.h"
#include "save/common_define.h"
#include "save/prefs_utility.h"
#include "support/saved_game_test.h"

namespace vermel {
namespace {

using UserDataTest = SavedGameTest;
using GameMode = CommonDefine::GameMode;

TEST_F(UserDataTest, ANewPlayerSavesTheStartingValuesUnderTheFixedKeys) {
    UserData::Save();
    Relaunch();
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here
    // instead of passing as zero.
    EXPECT_EQ(Prefs::GetInt("PLAY_COUNT_KEY", -1), 0);
    EXPECT_EQ(Prefs::GetInt("COIN_KEY", -1), 0);
    EXPECT_EQ(Prefs::GetInt("SKIN_CYLINDER_KEY"), 1);
    EXPECT_EQ(Prefs::GetInt("SKIN_UDON_KEY"), 1);
    EXPECT_EQ(Prefs::GetString("IS_MUTE_KEY", "missing"), "");
    EXPECT_EQ(PrefsUtility::Load("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", DateTime()).ToText(), "2000-01-01 16:32:00");
    for (const char* key : {"HIGH_SCORE_KEY", "ITEM_KEY", "ITEM_KEY_HARD", "ITEM_KEY_ENDLESS", "SKIN_CYLINDER_DICT_KEY",
                            "SKIN_UDON_DICT_KEY", "STAGE_ENDLESS_DICT_KEY"}) {
        // Only a lower bound on the decoded size is checked, so the content may change while a
        // table that is nearly empty still fails.
        EXPECT_GE(DecodeBase64(Prefs::GetString(key)).value().size(), 256u) << key;
    }
    EXPECT_TRUE(UserData::IsVibrate());
    EXPECT_FALSE(UserData::CanChangeSkinCylinder());
    EXPECT_EQ(UserData::LastUseUdon(), 1);
}

TEST_F(UserDataTest, ValuesSetBeforeAnyReadSurviveRestarts) {
    UserData::Save();  // Stored values that a late first read could bring back.
    Relaunch();
    UserData::SetCoin(250);
    UserData::SetPlayCount(9);
    UserData::SetHighScore(40);
    UserData::SetIsMute(true);
    UserData::SetTimeOfPushedHouseAdButton(DateTime(2024, 2, 29, 12));
    UserData::SetSkinCylinder(18);
    UserData::SetSkinUdon(7);
    UserData::SkinCylinderDict() = {{3, false}, {5, true}};
    UserData::SetOwedSkinCylinder(5);
    UserData::SetOwedSkinUdon(7);
    UserData::AssignEndlessStageValue(273, 12, true);
    UserData::Save();
    Relaunch();
    // Must leave the stored values alone. If values not yet read were written out as defaults, the
    // checks below would fail.
    UserData::Save();  // With nothing loaded.
    // No Save follows, so the relaunch drops this zero and the coins read 250 again.
    UserData::SetCoin(0);
    Relaunch();

    EXPECT_EQ(UserData::Coin(), 250);
    EXPECT_EQ(UserData::PlayCount(), 9);
    EXPECT_EQ(UserData::HighScore(), 40);
    EXPECT_TRUE(UserData::IsMute());
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), DateTime(2024, 2, 29, 12));
    EXPECT_EQ(UserData::SkinCylinder(), 18);
    EXPECT_EQ(UserData::SkinUdon(), 7);
    // Counts entries that are true: 3 is stored as false, and 5, already true when it was set
    // again, counts once.
    EXPECT_EQ(UserData::CountOwedSkinCylinder(), 1);
    EXPECT_TRUE(UserData::IsOwedSkinUdon(7));
    EXPECT_FALSE(UserData::IsOwedSkinUdon(5));
    EXPECT_EQ(UserData::GetEndlessValueForStage(273), std::pair(12, true));
    EXPECT_EQ(UserData::GetEndlessValueForStage(274), std::pair(0, false));
}

TEST_F(UserDataTest, SomeValuesBypassTheCache) {
    UserData::SetCoin(5);
    UserData::SetIsVibrate(false);
    UserData::SetLastUseCylinder(4);
    // Has to come last, since its write takes the two preferences set above to disk with it. The
    // coins still wait for UserData::Save, so they read 0 after the relaunch.
    UserData::SetShouldHideHouseAds(true);  // The only one that goes to disk.
    Relaunch();
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_FALSE(UserData::IsVibrate());
    EXPECT_EQ(Prefs::GetInt("Last_use_cylinder"), 4);
    EXPECT_TRUE(UserData::ShouldHideHouseAds());
}

TEST_F(UserDataTest, ItemsBelongToOneStageOfOneMode) {
    CacheData::SetStageNo(300);
    UserData::SetIsOwedBigItem(true);
    CommonDefine::SetCurrentGameMode(GameMode::Hard);
    UserData::SetIsOwedBigItem(true);
    UserData::SetIsOwedSlowItem(true);
    CommonDefine::SetCurrentGameMode(GameMode::ILoveVermel);
    UserData::SetIsOwedSlowItem(true);
    UserData::Save();

    Relaunch();
    // The mode is still ILoveVermel after the relaunch but the stage number is not kept, so this
    // looks at a stage without items until 300 is set again.
    EXPECT_FALSE(UserData::IsOwedSlowItem()) << "a run starts at stage 1";
    CacheData::SetStageNo(300);
    EXPECT_TRUE(UserData::IsOwedSlowItem());
    EXPECT_FALSE(UserData::IsOwedBigItem());
    // Item holds the big item first, then the slow one. What was set under ILoveVermel comes back
    // from the endless table.
    EXPECT_EQ(UserData::GetItemByStageNo(), (Item{true, false}));
    EXPECT_EQ(UserData::GetItemByStageNoHard(), (Item{true, true}));
    EXPECT_EQ(UserData::GetItemByStageNoEndLess(), (Item{false, true}));
}

TEST_F(UserDataTest, ListenersHearTheirOwnValueOnceItIsSet) {
    const Tracked listener;
    std::string heard;
    const auto note = [&](const char* name, int value) { heard += name + std::to_string(value) + " "; };
    // Adding Coin() to the argument proves that the new value is readable when the listener runs:
    // 4 + 4 gives 8, where a call made too early would give 4.
    UserData::OnCoinChange.Add(&listener, [&](int coin) { note("coin", coin + UserData::Coin()); });
    UserData::OnSkinCylinderChange.Add(&listener, [&](int id) { note("cup", id); });
    UserData::OnSkinUdonChange.Add(&listener, [&](int id) { note("udon", id); });
    UserData::OnChangeMuteSetting.Add(&listener, [&](bool isOn) { note("mute", isOn); });
    UserData::OnChangeVibrateSetting.Add(&listener, [&](bool isOn) { note("vibrate", isOn); });

    UserData::SetCoin(4);
    UserData::SetSkinUdon(3);
    UserData::SetSkinCylinder(2);
    UserData::SetIsMute(true);
    UserData::SetIsVibrate(false);
    // One text for all listeners also catches a call that is repeated, out of order or sent to the
    // wrong event.
    EXPECT_EQ(heard, "coin8 udon3 cup2 mute1 vibrate0 ");
}

TEST_F(UserDataTest, NonsenseInTheStoreReadsAsTheDefaultAndSparesTheRest) {
    UserData::SetCoin(70);
    UserData::SetOwedSkinUdon(2);
    UserData::Save();
    Relaunch();
    Prefs::SetString("SKIN_CYLINDER_DICT_KEY", "not Base64");
    Prefs::SetInt("SKIN_CYLINDER_KEY", -4);
    Prefs::SetInt("SKIN_UDON_KEY", 13);
    // One above 18, an id that the restart test reads back unchanged.
    Prefs::SetInt("Last_use_cylinder", 19);
    Prefs::SetInt("Unlocked_stage", 0);
    Prefs::SetInt("Unlocked_stage_Hard", -7);
    Prefs::SetInt("Key_current_game_mode", 2);
    // Takes the values planted through Prefs to disk, as Relaunch would drop them otherwise.
    // Nothing has been read since the last relaunch, so they are not replaced by cached ones.
    UserData::Save();
    Relaunch();

    EXPECT_EQ(UserData::CountOwedSkinCylinder(), 0);
    EXPECT_EQ(UserData::SkinCylinder(), 1);
    EXPECT_EQ(UserData::SkinUdon(), 1);
    EXPECT_EQ(UserData::LastUseCylinder(), 1);
    EXPECT_EQ(CommonDefine::GetUnlockedStage(), 1);
    EXPECT_EQ(CommonDefine::GetUnlockedStageHard(), 1);
    EXPECT_EQ(CommonDefine::GetCurrentGameMode(), GameMode::Normal);
    EXPECT_EQ(UserData::Coin(), 70);
    EXPECT_TRUE(UserData::IsOwedSkinUdon(2));
}

TEST_F(UserDataTest, ADamagedCountReadsAsNoneOrTheMostAndNeverOverflows) {
    for (const auto& [stored, read] : {std::pair{-3, 0}, {INT_MAX, 1'000'000'000}}) {
        Prefs::SetInt("COIN_KEY", stored);
        Prefs::SetInt("PLAY_COUNT_KEY", stored);
        Prefs::Save();
        Relaunch();
        EXPECT_EQ(UserData::Coin(), read) << stored;
        EXPECT_EQ(UserData::PlayCount(), read) << stored;
        // The limit holds for setting as well as reading: from 0 this gives 50, and from
        // 1,000,000,000 it stays there. Without the limit on reading, INT_MAX + 50 would overflow.
        UserData::SetCoin(UserData::Coin() + 50);
        EXPECT_EQ(UserData::Coin(), std::min(read + 50, 1'000'000'000));
    }
    // A stage far enough into the endless order that its block's numbers still fit.
    Prefs::SetInt("Unlocked_stage", INT_MAX);
    EXPECT_EQ(CommonDefine::GetUnlockedStage(), 1'000'000);
    const int stage = CommonDefine::GetUnlockedStage();
    // The division counts the full blocks before the stage, so stage TotalStage + 1 gives 1 and
    // thus rank 0. The block is spawned before the lookup below, which must yield a stage number
    // within the first TotalStage.
    CommonDefine::SpawnEndlessStageForRank((stage - 1) / CommonDefine::TotalStage - 1);
    EXPECT_THAT(CommonDefine::GetAndCheckAddListStage(stage, true),
                testing::AllOf(testing::Ge(1), testing::Le(CommonDefine::TotalStage)));
}

}  // namespace
}  // namespace vermel
