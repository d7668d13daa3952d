/*
 * Holds the player's data in memory in front of `Prefs`. A value is loaded when it is first
 * needed, changed in the cache, and written back by `UserData::Save`, which then has `Prefs` write
 * to disk. A few values skip the cache and go straight to `Prefs`: the house-ads flag and the
 * last-used skins. Setters that have an event raise it after the change, so a listener that reads
 * the value back gets the new one. Items are looked up by the current stage, in a table chosen by
 * the game mode.
 */
#include "save/user_data.h"

#include <algorithm>
#include <optional>

#include "app/cache_data.h"
#include "engine/core/per_run.h"
#include "save/common_define.h"
#include "save/dictionary_extensions.h"
#include "save/prefs_utility.h"

namespace vermel {

// Part of the save format: the names and their order in `Describe` must agree with the positions
// in `Pack` and `Unpack`. The specialization must also stand before the first use that would
// instantiate the codec for `Item`.
template <>
struct nrbf::Codec<Item> {
    static Type Describe() {
        const Type flag = Codec<bool>::Describe();
        return {Type::Kind::Record, "Item", "Vermel", {"IsOwedBigItem", "IsOwedSlowItem"}, {flag, flag}};
    }
    static Value Pack(const Item& item) { return {Values{{item.IsOwedBigItem}, {item.IsOwedSlowItem}}}; }
    static Item Unpack(const Value& item) {
        return {Codec<bool>::Unpack(item.Member(0)), Codec<bool>::Unpack(item.Member(1))};
    }
};

namespace {

constexpr const char* HOUSE_ADS_KEY = "HOUSE_ADS";
// The score table is used here with this one entry.
constexpr const char* HIGH_SCORE_ENTRY = "1";

/// A value under one key, loaded on first use. Setting it counts as loading it.
template <class T>
class Cached {
public:
    // `start` is also the default of the first load, so it is what a missing key reads as. Tables
    // ignore it and load as empty.
    explicit Cached(const char* key, T start = {}) : _key(key), _value(std::move(start)) {}

    // Returns the cached value itself, so a caller can edit a table in place; the edit stays in
    // memory until `Store`.
    T& Get() {
        if (_isLoaded) return _value;
        if constexpr (IS_TABLE) {
            Set(PrefsUtility::LoadDict<typename T::key_type, typename T::mapped_type>(_key));
        } else {
            Set(PrefsUtility::Load(_key, _value));
        }
        return _value;
    }

    void Set(T value) {
        _value = std::move(value);
        _isLoaded = true;  // Else the first read would load the stored value over one set before it, and lose it.
    }

    // Goes through `Get`, so a value that nobody has touched is loaded before it is written.
    // Writing `_value` directly would replace the saved progress with the start value.
    void Store() {
        if constexpr (IS_TABLE) {
            PrefsUtility::SaveDict(_key, Get());
        } else {
            PrefsUtility::Save(_key, Get());
        }
    }

private:
    // True for types with a `mapped_type`, such as `std::map`; these take the dictionary encoding
    // instead of a single value.
    static constexpr bool IS_TABLE = requires { typename T::mapped_type; };

    // Only the pointer is kept, so the key must outlive the object, as a string literal does.
    const char* _key;
    T _value;
    bool _isLoaded = false;
};

struct Skins {
    Cached<int> inUse;
    Cached<UserData::SkinTable> owned;
    // A key and not a `Cached`, because the last-used skin is read from and written to `Prefs`
    // directly.
    const char* lastUseKey;
};

// The key texts are part of the save format: with a changed one, the value stored under the old
// key is no longer found.
struct Cache {
    Cached<int> playCount{"PLAY_COUNT_KEY"};
    Cached<UserData::ScoreTable> highScores{"HIGH_SCORE_KEY"};
    Cached<bool> isMute{"IS_MUTE_KEY"};
    Cached<bool> isVibrate{"IS_VIBRATE_KEY", true};
    Cached<DateTime> houseAdTime{"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", DateTime(2000, 1, 1, 16, 32)};
    Cached<int> coin{"COIN_KEY"};
    Cached<UserData::ItemTable> items{"ITEM_KEY"};
    Cached<UserData::ItemTable> itemsHard{"ITEM_KEY_HARD"};
    Cached<UserData::ItemTable> itemsEndless{"ITEM_KEY_ENDLESS"};
    Skins cylinder{Cached<int>("SKIN_CYLINDER_KEY", DEFAULT_SKIN),
                   Cached<UserData::SkinTable>("SKIN_CYLINDER_DICT_KEY"), "Last_use_cylinder"};
    Skins udon{Cached<int>("SKIN_UDON_KEY", DEFAULT_SKIN), Cached<UserData::SkinTable>("SKIN_UDON_DICT_KEY"),
               "Last_use_udon"};
    Cached<UserData::EndlessTable> endless{"STAGE_ENDLESS_DICT_KEY"};
};

PerRun<Cache> cache;

Skins& SkinsOf(SkinKind kind) {
    return kind == SkinKind::Cylinder ? cache->cylinder : cache->udon;
}

// The default case serves `ILoveVermel`, the one other mode that `GetCurrentGameMode` returns.
UserData::ItemTable& ItemsOfCurrentMode() {
    switch (CommonDefine::GetCurrentGameMode()) {
        case CommonDefine::GameMode::Normal: return UserData::ItemDict();
        case CommonDefine::GameMode::Hard: return UserData::ItemDictHard();
        default: return UserData::ItemDictEndless();
    }
}

/// A count that grows by small steps, read so that a damaged one is 0 or the most there can be, and never overflows.
int Counted(int stored) {
    // Leaves more than a billion below the largest 32-bit int for callers that add to the count.
    constexpr int MOST = 1'000'000'000;
    return std::clamp(stored, 0, MOST);
}

// Reads without adding, so asking about a stage leaves no entry in the saved table.
Item ItemOfCurrentStage(const UserData::ItemTable& items) {
    return DictionaryExtensions::GetValueOrDefault(items, CacheData::StageNo());
}

}  // namespace

// A new cached value needs its line here, or its changes are lost at exit. `isVibrate` has none
// because its setter stores it.
void UserData::Save() {
    cache->playCount.Store();
    cache->isMute.Store();
    cache->houseAdTime.Store();
    cache->highScores.Store();
    cache->coin.Store();
    cache->items.Store();
    cache->itemsHard.Store();
    cache->itemsEndless.Store();
    cache->cylinder.inUse.Store();
    cache->cylinder.owned.Store();
    cache->udon.inUse.Store();
    cache->udon.owned.Store();
    cache->endless.Store();
    // Must come last: the calls above only hand their values to `Prefs`, and this one writes them
    // to disk.
    Prefs::Save();
}

int UserData::Coin() {
    return Counted(cache->coin.Get());
}

// The cache changes first, so that a listener calling `Coin` does not get the old amount.
void UserData::SetCoin(int coin) {
    cache->coin.Set(coin);
    OnCoinChange.Raise(coin);
}

int UserData::PlayCount() {
    return Counted(cache->playCount.Get());
}

void UserData::SetPlayCount(int count) {
    cache->playCount.Set(count);
}

int UserData::HighScore() {
    return DictionaryExtensions::GetValueOrDefault(HighScoreDict(), HIGH_SCORE_ENTRY);
}

// Replaces the entry even with a lower score; comparing is left to the caller.
void UserData::SetHighScore(int score) {
    HighScoreDict()[HIGH_SCORE_ENTRY] = score;
}

bool UserData::IsMute() {
    return cache->isMute.Get();
}

void UserData::SetIsMute(bool isMute) {
    cache->isMute.Set(isMute);
    OnChangeMuteSetting.Raise(isMute);
}

bool UserData::IsVibrate() {
    return cache->isVibrate.Get();
}

void UserData::SetIsVibrate(bool isVibrate) {
    cache->isVibrate.Set(isVibrate);
    // Puts the value into `Prefs` at once, but the disk gets it only with the next `Prefs::Save`.
    cache->isVibrate.Store();
    OnChangeVibrateSetting.Raise(isVibrate);
}

DateTime UserData::TimeOfPushedHouseAdButton() {
    return cache->houseAdTime.Get();
}

void UserData::SetTimeOfPushedHouseAdButton(DateTime time) {
    cache->houseAdTime.Set(time);
}

bool UserData::ShouldHideHouseAds() {
    return Prefs::GetInt(HOUSE_ADS_KEY) != 0;
}

void UserData::SetShouldHideHouseAds(bool shouldHide) {
    Prefs::SetInt(HOUSE_ADS_KEY, shouldHide);
    // Writes to disk at once, along with whatever else `Prefs` holds by then; changes still in the
    // cache are not among it.
    Prefs::Save();
}

bool UserData::IsOwedBigItem() {
    return ItemOfCurrentStage(ItemsOfCurrentMode()).IsOwedBigItem;
}

void UserData::SetIsOwedBigItem(bool isOwned) {
    // Indexing adds an entry when the stage has none, with the other flag at its default.
    ItemsOfCurrentMode()[CacheData::StageNo()].IsOwedBigItem = isOwned;
}

bool UserData::IsOwedSlowItem() {
    return ItemOfCurrentStage(ItemsOfCurrentMode()).IsOwedSlowItem;
}

void UserData::SetIsOwedSlowItem(bool isOwned) {
    ItemsOfCurrentMode()[CacheData::StageNo()].IsOwedSlowItem = isOwned;
}

// Reads the main mode's table whatever mode is current; the two functions after it do the same for
// theirs.
Item UserData::GetItemByStageNo() {
    return ItemOfCurrentStage(ItemDict());
}

Item UserData::GetItemByStageNoHard() {
    return ItemOfCurrentStage(ItemDictHard());
}

Item UserData::GetItemByStageNoEndLess() {
    return ItemOfCurrentStage(ItemDictEndless());
}

// Checks the range on reading: a stored 15 is a cylinder skin, but for the strands, which have 12,
// it reads as 1.
int UserData::Skin(SkinKind kind) {
    return KnownSkin(kind, SkinsOf(kind).inUse.Get());
}

void UserData::SetSkin(SkinKind kind, int id) {
    SkinsOf(kind).inUse.Set(id);
    // Raises the checked id, so listeners never receive one without a skin. The last-used skin is
    // not touched here; that takes `SetLastUse`.
    OnSkinChange(kind).Raise(Skin(kind));
}

Event<int>& UserData::OnSkinChange(SkinKind kind) {
    return kind == SkinKind::Cylinder ? OnSkinCylinderChange : OnSkinUdonChange;
}

// A skin without an entry reads as false, and the table does not grow.
bool UserData::IsOwedSkin(SkinKind kind, int id) {
    return DictionaryExtensions::GetValueOrDefault(SkinsOf(kind).owned.Get(), id);
}

void UserData::SetOwedSkin(SkinKind kind, int id) {
    SkinsOf(kind).owned.Get()[id] = true;
}

int UserData::CountOwedSkin(SkinKind kind) {
    // Counts the values that are true and not the size of the table, since an entry may also hold
    // false.
    return static_cast<int>(std::ranges::count(SkinsOf(kind).owned.Get(), true, &SkinTable::value_type::second));
}

// `SkinTrial::EndIfExpired` puts this skin back on when a lent one is taken off.
int UserData::LastUse(SkinKind kind) {
    return KnownSkin(kind, Prefs::GetInt(SkinsOf(kind).lastUseKey, DEFAULT_SKIN));
}

void UserData::SetLastUse(SkinKind kind, int id) {
    Prefs::SetInt(SkinsOf(kind).lastUseKey, id);
}

// A stage that was never dealt gives file 0 and not cleared.
UserData::EndlessValue UserData::GetEndlessValueForStage(int stageIndex) {
    return DictionaryExtensions::GetValueOrDefault(StageEndlessDict(), stageIndex);
}

// Replaces the whole entry, so a caller that only marks a clear must pass the stage's file again.
void UserData::AssignEndlessStageValue(int stageIndex, int fileIndex, bool isClear) {
    StageEndlessDict()[stageIndex] = {fileIndex, isClear};
}

// Like the tables below, this is the live cached one: edits show at once to other readers and
// reach the store with `Save`.
UserData::ScoreTable& UserData::HighScoreDict() {
    return cache->highScores.Get();
}

UserData::ItemTable& UserData::ItemDict() {
    return cache->items.Get();
}

UserData::ItemTable& UserData::ItemDictHard() {
    return cache->itemsHard.Get();
}

UserData::ItemTable& UserData::ItemDictEndless() {
    return cache->itemsEndless.Get();
}

UserData::SkinTable& UserData::SkinCylinderDict() {
    return cache->cylinder.owned.Get();
}

UserData::SkinTable& UserData::SkinUdonDict() {
    return cache->udon.owned.Get();
}

UserData::EndlessTable& UserData::StageEndlessDict() {
    return cache->endless.Get();
}

}  // namespace vermel
