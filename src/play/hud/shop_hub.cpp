/*
 * Prices the stage's items, applies the slow motion and ends both items when the level is cleared.
 * Enabling resets time to normal speed, and starting then slows it again if the slow item is
 * owned. The object soon hides itself, but its handler for the level's end stays subscribed and
 * still does its work.
 */
#include "play/hud/shop_hub.h"

#include "app/cache_data.h"
#include "common/time_extension.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play/cup/udon_cylinder.h"
#include "play/game_manager.h"
#include "play/hud/game_ui_manager.h"
#include "save/user_data.h"

namespace vermel {
namespace {

struct PriceStep {
    int lastStage;
    int price;
};
// Must rise by `lastStage`, because the first step that reaches the stage wins: stage 10 costs
// 100, stage 11 costs 120, and from stage 61 on `HIGHEST_PRICE` applies.
constexpr PriceStep PRICES[] = {{10, 100}, {20, 120}, {40, 140}, {50, 160}, {60, 180}};
constexpr int HIGHEST_PRICE = 200;

constexpr float SECONDS_ON_OFFER = 2.5f;
constexpr float SLOWER_TIME = 0.3f;
constexpr float LESS_SLOW_TIME = 0.6f;

}  // namespace

int ShopHub::FactoryItemPrice() {
    for (const PriceStep& step : PRICES)
        if (CacheData::StageNo() <= step.lastStage) return step.price;
    return HIGHEST_PRICE;
}

void ShopHub::Describe(Settings& settings) {
    settings.Add("textCoin", TextCoin);
    settings.Require("textItemPrice", TextItemPrice);
    settings.Add("itemButton", ItemButton);
}

void ShopHub::Expose(Operations& operations) {
    operations.Add("ShowShopItem", this, &ShopHub::ShowShopItem);
    operations.Add("AddCoin", this, &ShopHub::AddCoin);
}

void ShopHub::OnEnabled() {
    UserData::OnCoinChange.Add(this, &ShopHub::CoinChange);
    GameManager::Instance()->OnGameEnd.Add(this, &ShopHub::GameEnd);
    TimeExtension::ClearTimeStack();
    TimeExtension::SetTimeScale(1);
}

void ShopHub::OnStarted() {
    CoinChange(UserData::Coin());
    After(SECONDS_ON_OFFER, [this] { Object().SetActive(false); });
    // The reset to 1 in `OnEnabled` would undo this if it ran afterwards.
    CheckAndUseSlowItem();
}

void ShopHub::OnDisabled() {
    // Only the coin event is dropped. `GameEnd` must still be called after the offer has hidden
    // itself, or a clear would not use up the items.
    UserData::OnCoinChange.Remove(this);
}

void ShopHub::CheckAndUseSlowItem() {
    if (!UserData::IsOwedSlowItem()) return;
    const auto cup = FindFirst<UdonCylinder>();
    // The cup's corrections choose the speed: 0.3 for `CorrectTimeStage`, which wins if both are
    // set, 0.6 for `Correct2FishStage`, and 0.4 otherwise or when there is no cup.
    if (cup && cup->CorrectTimeStage)
        TimeExtension::SetTimeScale(SLOWER_TIME);
    else
        TimeExtension::SetTimeScale(cup && cup->Correct2FishStage ? LESS_SLOW_TIME : TIME_SLOW_ITEM);
}

void ShopHub::ShowShopItem() {
    TimeExtension::SetTimeScale(0);
    ShowShopItemNoScaleTime();
}

// Leaves time as it is, for the alert popup, which hides the panel and brings it back while the
// level is already stopped.
void ShopHub::ShowShopItemNoScaleTime() {
    GameUIManager::Instance()->ShopItemPanel()->SetActive(true);
}

void ShopHub::HideShopItemNoScaleTime() {
    GameUIManager::Instance()->ShopItemPanel()->SetActive(false);
}

void ShopHub::AddCoin() {
    UserData::SetCoin(UserData::Coin() + 1000);
}

void ShopHub::CoinChange(int coin) {
    if (TextCoin) TextCoin->SetText(std::to_string(coin));
    TextItemPrice->SetText(std::to_string(FactoryItemPrice()));
}

void ShopHub::GameEnd(bool isClear) {
    // A failed level keeps its items, so the player still owns them on the next try.
    if (isClear) {
        UserData::SetIsOwedSlowItem(false);
        UserData::SetIsOwedBigItem(false);
        UserData::Save();
    }
    TimeExtension::SetTimeScale(1);
}

REGISTER_COMPONENT(ShopHub);

/// Notes which corrections a level's items were found to need. The flags that take effect are the cup's.
class CorrectStageItem : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("correctTimeStage", CorrectTimeStage);
        settings.Add("correctBigBalloonStage", CorrectBigBalloonStage);
        settings.Add("correctScaleThreeCylinderStage", CorrectScaleThreeCylinderStage);
    }

    bool CorrectTimeStage = false;
    bool CorrectBigBalloonStage = false;
    bool CorrectScaleThreeCylinderStage = false;
};
REGISTER_COMPONENT(CorrectStageItem);

}  // namespace vermel
