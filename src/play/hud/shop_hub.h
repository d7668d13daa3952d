#pragma once

#include "app/singleton_component.h"

namespace vermel {

class Button;
class Label;

/// The two items of the current stage: their price, the slow motion, and their end with a clear. Its object is the
/// offer on the HUD, which hides itself soon after the level starts.
class ShopHub : public SingletonComponent<ShopHub> {
public:
    static constexpr float TIME_SLOW_ITEM = 0.4f;

    // After a purchase.
    static inline Event<> OnUseBigItem;
    static inline Event<> OnUseSlowItem;

    static int FactoryItemPrice();
    static int SkipPrice() { return 3 * FactoryItemPrice(); }

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    /// Pushes the slow time scale if the stage owns the slow item.
    void CheckAndUseSlowItem();
    /// Stops time and opens the item panel.
    void ShowShopItem();
    void ShowShopItemNoScaleTime();
    void HideShopItemNoScaleTime();
    void AddCoin();

private:
    void CoinChange(int coin);
    void GameEnd(bool isClear);

    Ref<Label> TextCoin;
    Ref<Label> TextItemPrice;
    Ref<Button> ItemButton;
};

}  // namespace vermel
