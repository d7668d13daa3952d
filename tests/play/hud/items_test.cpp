/*
 * Checks what items cost, when they take effect and when they are used up. The price test sets
 * only the stage number, while the others enter a level, tap through the shop as a player would
 * and compare coins, time scale and owed items. Time stands still while the shop is open, so an
 * effect on speed shows only once it is closed.
 */
#include "app/cache_data.h"
#include "play/hud/shop_hub.h"
#include "support/level_test.h"

namespace vermel {
namespace {

using ItemsTest = LevelTest;

TEST_F(ItemsTest, ThePriceRisesWithTheStage) {
    player.emplace();
    // Most pairs sit on the edge of a price step: stage 10 still costs 100 and stage 11 costs 120.
    // From 61 on the price stays at 200.
    const std::pair<int, int> prices[] = {{10, 100}, {11, 120}, {21, 140}, {41, 160}, {60, 180}, {61, 200}, {900, 200}};
    for (const auto& [stage, price] : prices) {
        CacheData::SetStageNo(stage);
        EXPECT_EQ(ShopHub::FactoryItemPrice(), price) << stage;
    }
}

TEST_F(ItemsTest, SlowMotionIsBoughtOnceAndBeginsWhenThePanelCloses) {
    Enter({.stage = 2}, 200);
    Tap("ItemButton");
    Tap("ItemSlowTouched");
    EXPECT_EQ(UserData::Coin(), 100);
    EXPECT_EQ(Time::Scale(), 0);
    // After the purchase the button can no longer be tapped, so the remaining 100 coins cannot be
    // spent on the same item again.
    EXPECT_THROW(Tap("ItemSlowTouched"), Error);
    Tap("ShopCloseTouched");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
}

TEST_F(ItemsTest, AFailureKeepsAnItemAndAClearUsesItUp) {
    for (const bool isClear : {false, true}) {
        Enter({.stage = 2, .item = LevelPlay::Item::Slow});
        Game().GameEnd(isClear);
        // A failure leaves the item owed for another try, and a clear takes it away. The speed
        // returns to normal in both cases.
        EXPECT_EQ(UserData::IsOwedSlowItem(), !isClear);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ItemsTest, TooFewCoinsAreExplainedInTheDevicesLanguage) {
    const std::pair<Language, std::string> reasons[] = {{Language::English, "to be able to use this item."},
                                                        {Language::Japanese, "アイテム使用には"},
                                                        {Language::Korean, "아이템사용에는"}};
    for (const auto& [language, reason] : reasons) {
        LevelPlay play{.stage = 2};
        play.setup.device.language = language;
        // 99 coins are one short of the price of 100 at this stage.
        Enter(play, 99);
        Tap("ItemButton");
        Tap("ItemBigTouched");
        EXPECT_THAT(ShownTexts(), ::testing::Contains(reason));
        // The explanation takes the place of the item panel, and declining it leads back there
        // with nothing bought.
        EXPECT_FALSE(IsShown("ItemPanel"));
        Tap("OnNoClick");
        EXPECT_TRUE(IsShown("ItemPanel"));
        EXPECT_FALSE(UserData::IsOwedBigItem());
    }
}

}  // namespace
}  // namespace vermel
