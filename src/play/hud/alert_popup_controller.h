#pragma once

#include <array>

#include "engine/core/component.h"

namespace vermel {

class Label;

/// A level that stands still under the not-enough-coins popup and shows it itself: that of the draw mode.
class ShopPopupOwner {
public:
    virtual void ShowShopPopup(bool isShow, int price) = 0;

protected:
    ~ShopPopupOwner() = default;
};

/// The not-enough-coins popup, in the device's language, with a way to the coin shop. Its object stays active; it shows
/// and hides its parts.
class AlertPopupController : public Component {
public:
    enum class AlertPopType { AlertPopTypeSkip, AlertPopTypeItem, AlertPopTypeSkin };

    /// A skin was touched that costs more than the player has, with its price.
    static inline Event<int> OnSkinTooDear;

    /// Opens the popup of the loaded scenes, if there is one.
    static void ShowFor(AlertPopType reason);

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnEnabled() override { OnSkinTooDear.Add(this, &AlertPopupController::SkinItemButtonAssistant_OnItemClick); }
    void OnDisabled() override { OnSkinTooDear.Remove(this); }

    /// For the reason in `PopupType`. Meanwhile the skip countdown is held and the item panel hidden.
    void ShowAlertPopup(bool isShow);
    /// For a hint of the draw mode.
    void ShowAlertPopup(bool isShow, int price);
    void GotoShop();
    void OnNoClick();
    void BackFromShop();

    AlertPopType PopupType = AlertPopType::AlertPopTypeSkip;

private:
    /// The popup's body in one language.
    struct Variant {
        Ref<SceneObject> popup;
        Ref<Label> needed;
        Ref<Label> owned;
        Ref<Label> reason;
    };
    /// In the order of `Language`.
    template <class T>
    using ByLanguage = std::array<T, 4>;

    void SkinItemButtonAssistant_OnItemClick(int price);
    void SetNeeded(int coins);
    void Show(bool isShow, const ByLanguage<const char*>& reason);

    ByLanguage<Variant> _variants;
    Ref<SceneObject> _frameSprite;
    Ref<SceneObject> _backSprite;
};

}  // namespace vermel
