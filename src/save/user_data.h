#pragma once

#include <map>
#include <string>
#include <utility>

#include "common/date_time.h"
#include "engine/core/event.h"
#include "save/skin_kind.h"

namespace vermel {

/// The items bought for one stage.
struct Item {
    bool IsOwedBigItem = false;
    bool IsOwedSlowItem = false;

    bool operator==(const Item&) const = default;
};

/// The player's saved state. A value is loaded on first use and reaches the store only at `Save`, unless it says so.
class UserData {
public:
    using ScoreTable = std::map<std::string, int>;
    /// By stage number.
    using ItemTable = std::map<int, Item>;
    /// Skin id to whether it is owned.
    using SkinTable = std::map<int, bool>;
    /// The level file that a stage of the endless order plays, and whether that stage is cleared.
    using EndlessValue = std::pair<int, bool>;
    using EndlessTable = std::map<int, EndlessValue>;

    // Each is raised by its value's setter, with the new value.
    static inline Event<int> OnCoinChange;
    static inline Event<int> OnSkinCylinderChange;
    static inline Event<int> OnSkinUdonChange;
    static inline Event<bool> OnChangeMuteSetting;
    static inline Event<bool> OnChangeVibrateSetting;

    /// Writes every cached value to the store, and the store to disk.
    static void Save();

    static int Coin();
    static void SetCoin(int coin);
    static int PlayCount();
    static void SetPlayCount(int count);
    static int HighScore();
    static void SetHighScore(int score);
    static bool IsMute();
    static void SetIsMute(bool isMute);
    static bool IsVibrate();
    /// Goes to the store at once.
    static void SetIsVibrate(bool isVibrate);
    static DateTime TimeOfPushedHouseAdButton();
    static void SetTimeOfPushedHouseAdButton(DateTime time);
    static bool ShouldHideHouseAds();
    /// Goes to disk at once.
    static void SetShouldHideHouseAds(bool shouldHide);

    // The items of the current stage in the current game mode.
    static bool IsOwedBigItem();
    static void SetIsOwedBigItem(bool isOwned);
    static bool IsOwedSlowItem();
    static void SetIsOwedSlowItem(bool isOwned);

    // The items of the current stage in the main mode, the hard mode and any other mode.
    static Item GetItemByStageNo();
    static Item GetItemByStageNoHard();
    static Item GetItemByStageNoEndLess();

    /// The skin in use.
    static int Skin(SkinKind kind);
    static void SetSkin(SkinKind kind, int id);
    static Event<int>& OnSkinChange(SkinKind kind);
    static bool IsOwedSkin(SkinKind kind, int id);
    static void SetOwedSkin(SkinKind kind, int id);
    static int CountOwedSkin(SkinKind kind);
    /// The skin to go back to when a trial runs out.
    static int LastUse(SkinKind kind);
    /// Goes to the store at once.
    static void SetLastUse(SkinKind kind, int id);

    static int SkinCylinder() { return Skin(SkinKind::Cylinder); }
    static void SetSkinCylinder(int id) { SetSkin(SkinKind::Cylinder, id); }
    static bool CanChangeSkinCylinder() { return SkinCylinder() > DEFAULT_SKIN; }
    static bool IsOwedSkinCylinder(int id) { return IsOwedSkin(SkinKind::Cylinder, id); }
    static void SetOwedSkinCylinder(int id) { SetOwedSkin(SkinKind::Cylinder, id); }
    static int CountOwedSkinCylinder() { return CountOwedSkin(SkinKind::Cylinder); }
    static int LastUseCylinder() { return LastUse(SkinKind::Cylinder); }
    static void SetLastUseCylinder(int id) { SetLastUse(SkinKind::Cylinder, id); }

    static int SkinUdon() { return Skin(SkinKind::Udon); }
    static void SetSkinUdon(int id) { SetSkin(SkinKind::Udon, id); }
    static bool CanChangeSkinUDon() { return SkinUdon() > DEFAULT_SKIN; }
    static bool IsOwedSkinUdon(int id) { return IsOwedSkin(SkinKind::Udon, id); }
    static void SetOwedSkinUdon(int id) { SetOwedSkin(SkinKind::Udon, id); }
    static int CountOwedSkinUdon() { return CountOwedSkin(SkinKind::Udon); }
    static int LastUseUdon() { return LastUse(SkinKind::Udon); }
    static void SetLastUseUdon(int id) { SetLastUse(SkinKind::Udon, id); }

    /// (0, false) for a stage that has no entry.
    static EndlessValue GetEndlessValueForStage(int stageIndex);
    static void AssignEndlessStageValue(int stageIndex, int fileIndex, bool isClear);

    // The cached tables themselves, to read or to assign.
    static ScoreTable& HighScoreDict();
    static ItemTable& ItemDict();
    static ItemTable& ItemDictHard();
    static ItemTable& ItemDictEndless();
    static SkinTable& SkinCylinderDict();
    static SkinTable& SkinUdonDict();
    static EndlessTable& StageEndlessDict();
};

}  // namespace vermel
