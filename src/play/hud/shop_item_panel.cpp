/*
 * Sells the two stage items and keeps the panel's prices, coins and buttons in step with the save
 * data. A touch on an unowned item either pays, saves and announces the purchase or opens the
 * not-enough-coins popup. `CoinChange` redraws everything, both on coin events and when called
 * directly. Closing the panel gives time back and then applies the slow item if it is owned.
 */
#include "common/time_extension.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/common_native_manager.h"
#include "play/hud/alert_popup_controller.h"
#include "play/hud/shop_hub.h"
#include "save/user_data.h"

namespace vermel {

/// The panel that sells the big cup and slow motion for the current stage.
class ShopItemPanel : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("textCoin", TextCoin);
        settings.Require("textItemBigPrice", TextItemBigPrice);
        settings.Require("textItemSlowPrice", TextItemSlowPrice);
        settings.Require("itemBigButton", ItemBigButton);
        settings.Require("itemSlowButton", ItemSlowButton);
        settings.Require("spriteItemBigGet", SpriteItemBigGet);
        settings.Require("spriteItemSlowGet", SpriteItemSlowGet);
        settings.Require("coinSprite", _coinSprite);
    }

    void Expose(Operations& operations) override {
        operations.Add("ItemBigTouched", this, &ShopItemPanel::ItemBigTouched);
        operations.Add("ItemSlowTouched", this, &ShopItemPanel::ItemSlowTouched);
        operations.Add("ShopCloseTouched", this, &ShopItemPanel::ShopCloseTouched);
    }

    void OnEnabled() override {
        UserData::OnCoinChange.Add(this, &ShopItemPanel::CoinChange);
        // The panel is not subscribed while disabled, so it catches up here on coins and ownership
        // that changed in the meantime.
        CoinChange(UserData::Coin());
    }

    void OnDisabled() override { UserData::OnCoinChange.Remove(this); }

    void ItemBigTouched() {
        if (!UserData::IsOwedBigItem()) Buy(ItemBigPrice, UserData::SetIsOwedBigItem, ShopHub::OnUseBigItem, 1);
    }

    void ItemSlowTouched() {
        if (!UserData::IsOwedSlowItem()) Buy(ItemSlowPrice, UserData::SetIsOwedSlowItem, ShopHub::OnUseSlowItem, 2);
    }

    void ShopCloseTouched() {
        // The order matters: the stop made on opening is undone first, and the slow scale is set
        // on top of the restored one. The other way round, the restore would act on the slow
        // scale.
        TimeExtension::RestoreTimeScale();
        Object().SetActive(false);
        ShopHub::Instance()->CheckAndUseSlowItem();
    }

private:
    static constexpr float COIN_LABEL_X = 25;
    static constexpr float COIN_GAP = 30;

    void Buy(int price, void (*setOwned)(bool), const Event<>& onUse, int itemCode) {
        // Having exactly the price is enough: 120 coins buy an item for 120 and leave 0.
        if (UserData::Coin() < price)
            return AlertPopupController::ShowFor(AlertPopupController::AlertPopType::AlertPopTypeItem);
        UserData::SetCoin(UserData::Coin() - price);
        // The flag is set before saving and before the event, so the payment and the item are
        // saved together and listeners already find the item owned.
        setOwned(true);
        UserData::Save();
        onUse.Raise();
        // Needed even if the coin event has already redrawn the panel, since the item was not yet
        // owned at that point and its button would have stayed enabled.
        CoinChange(UserData::Coin());
        CommonNativeManager::Instance()->ReportItemUse(itemCode);
    }

    void CoinChange(int coin) {
        // Both items share one price, which follows the stage. `Buy` charges these stored values,
        // so the player pays what the labels show.
        ItemBigPrice = ItemSlowPrice = ShopHub::FactoryItemPrice();
        TextItemBigPrice->SetText(std::to_string(ItemBigPrice));
        TextItemSlowPrice->SetText(std::to_string(ItemSlowPrice));

        // The label is as wide as its text, up to its greatest width, and the coin keeps to the left of it.
        TextCoin->SetText(std::to_string(coin));
        TextCoin->Object().SetLocalPosition({COIN_LABEL_X, TextCoin->Object().LocalPosition().y});
        // Half the label's width leads from its centre to its left edge, and the gap goes on from
        // there. A width of 81 gives 25 - 40 - 30 = -45.
        _coinSprite->SetLocalPosition(
            {COIN_LABEL_X - std::floor(TextCoin->Size().x / 2) - COIN_GAP, _coinSprite->LocalPosition().y});
        ChangeActiveItem();
    }

    void ChangeActiveItem() {
        // An owned item can't be bought twice for the stage: its button is disabled and its mark
        // is shown instead.
        ItemBigButton->SetInteractable(!UserData::IsOwedBigItem());
        ItemSlowButton->SetInteractable(!UserData::IsOwedSlowItem());
        SpriteItemBigGet->SetActive(UserData::IsOwedBigItem());
        SpriteItemSlowGet->SetActive(UserData::IsOwedSlowItem());
    }

    Ref<Label> TextCoin, TextItemBigPrice, TextItemSlowPrice;
    Ref<Button> ItemBigButton, ItemSlowButton;
    Ref<SceneObject> SpriteItemBigGet, SpriteItemSlowGet;
    int ItemBigPrice = 0;
    int ItemSlowPrice = 0;
    Ref<SceneObject> _coinSprite;
};
REGISTER_COMPONENT(ShopItemPanel);

}  // namespace vermel
