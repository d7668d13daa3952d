/*
 * Fills in the not-enough-coins popup and switches its language bodies so that at most one of them
 * is seen. A caller comes in with a reason type, a skin's price or a hint's price; where a path
 * has an amount to set, it writes that before `Show`, which adds the reason and the owned coins
 * and sets what is visible. Closing runs through the same calls with false, or through the
 * `ShopPopupOwner` when the loaded scenes have one.
 */
#include "play/hud/alert_popup_controller.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "engine/host/device.h"
#include "engine/ui/label.h"
#include "play/hud/circular_timer.h"
#include "play/hud/shop_hub.h"
#include "save/user_data.h"

namespace vermel {
namespace {

using Texts = std::array<const char*, 4>;

/// In the order of `AlertPopType`.
constexpr Texts REASONS[] = {
    {"to be able to Skip.", "スキップするには", "能够跳过", "스킵하려면"},
    {"to be able to use this item.", "アイテム使用には", "能够使用这些物品", "아이템사용에는"},
    {"to be able to buy new Skin.", "スキン購入には", "能够买到新的皮肤", "스킨구입에는"},
};
// Kept apart from `REASONS` because a hint has no value in `AlertPopType`, which is the index into
// that table.
constexpr Texts HINT_REASON{"to be able to see the Hint.", "ヒントを見るには", "能够看到提示。", "힌트를 보기위해선"};

// Row i fills `_variants[i]`, and `Show` uses one index for both the variant and its text, so
// these rows must keep the same language order as the reasons.
constexpr Texts SETTING_NAMES[] = {
    {"popupEN", "coinLabel1EN", "coinLabel2EN", "label2EN"},
    {"popupJP", "coinLabel1JP", "coinLabel2JP", "label1JP"},
    {"popupCN", "coinLabel1CN", "coinLabel2CN", "label2CN"},
    {"popupKR", "coinLabel1KR", "coinLabel2KR", "label1KR"},
};

constexpr int HINT_PRICE = 100;

}  // namespace

void AlertPopupController::ShowFor(AlertPopType reason) {
    const auto popup = FindFirst<AlertPopupController>();
    if (!popup) return;
    // The type has to be set first: the call reads it to choose the price, the reason and whether
    // the item panel is hidden.
    popup->PopupType = reason;
    popup->ShowAlertPopup(true);
}

void AlertPopupController::Describe(Settings& settings) {
    for (std::size_t i = 0; i < _variants.size(); ++i) {
        settings.Require(SETTING_NAMES[i][0], _variants[i].popup);
        settings.Require(SETTING_NAMES[i][1], _variants[i].needed);
        settings.Require(SETTING_NAMES[i][2], _variants[i].owned);
        settings.Require(SETTING_NAMES[i][3], _variants[i].reason);
    }
    settings.Add("popupType", PopupType);
    settings.Require("frameSprite", _frameSprite);
    settings.Require("backSprite", _backSprite);
}

void AlertPopupController::Expose(Operations& operations) {
    operations.Add("GotoShop", this, &AlertPopupController::GotoShop);
    operations.Add("OnNoClick", this, &AlertPopupController::OnNoClick);
}

void AlertPopupController::ShowAlertPopup(bool isShow) {
    // A skin gets no price here, so the amount written by `SkinItemButtonAssistant_OnItemClick`
    // stays. At stage 15 an item costs 120, and the skip shows 3 * 120 = 360.
    if (PopupType == AlertPopType::AlertPopTypeSkip) SetNeeded(ShopHub::SkipPrice());
    if (PopupType == AlertPopType::AlertPopTypeItem) SetNeeded(ShopHub::FactoryItemPrice());

    // The flag is inverted: opening the popup holds the countdown, so the skip offer can't run out
    // underneath it, and closing lets it go on.
    if (const auto timer = FindFirst<CircularTimer>()) timer->ActiveCountDown(!isShow);
    // Only the popup that came from the item panel goes back to it: the skip offer may open while the hub still shows.
    if (const auto hub = PopupType == AlertPopType::AlertPopTypeItem ? FindFirst<ShopHub>() : nullptr)
        isShow ? hub->HideShopItemNoScaleTime() : hub->ShowShopItemNoScaleTime();
    Show(isShow, REASONS[int(PopupType)]);
}

void AlertPopupController::ShowAlertPopup(bool isShow, int price) {
    SetNeeded(price);
    Show(isShow, HINT_REASON);
}

void AlertPopupController::SkinItemButtonAssistant_OnItemClick(int price) {
    SetNeeded(price);
    ShowAlertPopup(true);
}

void AlertPopupController::SetNeeded(int coins) {
    for (const Variant& variant : _variants) variant.needed->SetText(std::to_string(coins));
}

void AlertPopupController::Show(bool isShow, const ByLanguage<const char*>& reason) {
    const auto language = std::size_t(Device::Current().language);
    _variants[language].reason->SetText(reason[language]);
    _frameSprite->SetActive(isShow);
    _backSprite->SetActive(isShow);
    for (const Variant& variant : _variants) {
        variant.owned->SetText(std::to_string(UserData::Coin()));
        // With `isShow` false this hides every body; with true it leaves only the one of the
        // device's language active.
        variant.popup->SetActive(isShow && &variant == &_variants[language]);
    }
}

void AlertPopupController::GotoShop() {
    SceneNavigator::Instance()->AddScene(SceneName::SHOP);
}

void AlertPopupController::OnNoClick() {
    // A level that shows the popup itself must also be the one to close it, so it takes precedence
    // over closing the popup directly.
    const auto level = FindFirst<ShopPopupOwner>();
    level ? level->ShowShopPopup(false, 0) : ShowAlertPopup(false);
}

void AlertPopupController::BackFromShop() {
    if (const auto level = FindFirst<ShopPopupOwner>()) level->ShowShopPopup(false, HINT_PRICE);
}

REGISTER_COMPONENT(AlertPopupController);

}  // namespace vermel
