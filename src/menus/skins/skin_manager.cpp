#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "common/string_extensions.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "menus/menu_scene.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// The skins screen: a list of cups and a list of strands under two tabs.
class SkinManager : public Component {
public:
    static constexpr int DEFAULT_SKIN_PRICE = 1000;

    void Describe(Settings& settings) override {
        settings.Require("textCoin", TextCoin);
        settings.Require("skinCylinder", SkinCylinder);
        settings.Require("skinUdon", SkinUdon);
        settings.Require("buttonSkinCylinder", ButtonSkinCylinder);
        settings.Require("buttonSkinUdon", ButtonSkinUdon);
        settings.Require("scrollView", _scrollView);
        settings.Require("scrollBar", _scrollBar);
    }

    void Expose(Operations& operations) override {
        operations.Add("SkinCylinderButtonClick", this, &SkinManager::SkinCylinderButtonClick);
        operations.Add("SkinUdonButtonClick", this, &SkinManager::SkinUdonButtonClick);
        operations.Add("BackButtonClick", this, &SkinManager::BackButtonClick);
    }

    void OnCreated() override {
        ActiveSkinCylinder(true);
        FitToTallScreen(*_scrollView);
    }

    /// Scrolls to the row of the cup in use, whichever list shows.
    void OnEnabled() override {
        UserData::OnCoinChange.Add(this, &SkinManager::CoinChange);
        _scrollBar->SetValue(float((UserData::SkinCylinder() - 1) / SKINS_A_ROW) * ROW_SCROLL);
    }

    void OnDisabled() override { UserData::OnCoinChange.Remove(this); }
    void OnStarted() override { CoinChange(UserData::Coin()); }

    void SkinCylinderButtonClick() { ActiveSkinCylinder(true); }
    void SkinUdonButtonClick() { ActiveSkinCylinder(false); }
    /// Over a level or a result the screen was added on top and is unloaded; opened from the title it goes back there.
    void BackButtonClick() {
        const auto navigator = SceneNavigator::Instance();
        if (StringExtensions::AnyEqual(navigator->BeforeSceneName(), {"", SceneName::GAME, SceneName::RESULT,
                                                                      SceneName::YVM_RESULT, SceneName::YVM_GAME}))
            navigator->UnloadScene(SceneName::SKIN);
        else
            navigator->MoveToScene(SceneName::TITLE);
    }
    void CoinChange(int coin) { TextCoin->SetText(std::to_string(coin)); }

    /// Shows one of the lists; the scroll stays where it is.
    void ActiveSkinCylinder(bool active) {
        SkinCylinder->SetActive(active);
        SkinUdon->SetActive(!active);
        ButtonSkinCylinder->SetSpriteName(active ? "btn_case_on" : "btn_case_off");
        ButtonSkinUdon->SetSpriteName(active ? "btn_vermel_off" : "btn_vermel_on");
    }

private:
    static constexpr int SKINS_A_ROW = 4;
    /// Of the scroll bar, from one row of cups to the next.
    static constexpr float ROW_SCROLL = 0.25f;

    Ref<Label> TextCoin;
    Ref<SceneObject> SkinCylinder;
    Ref<SceneObject> SkinUdon;
    Ref<Picture> ButtonSkinCylinder;
    Ref<Picture> ButtonSkinUdon;
    Ref<ScrollView> _scrollView;
    Ref<ScrollBar> _scrollBar;
};
REGISTER_COMPONENT(SkinManager);

/// Opens the skins screen, and wears a badge while the player could buy one.
class SkinButtonAssistant : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Require("spriteAlert", SpriteAlert); }

    void OnEnabled() override { UserData::OnCoinChange.Add(this, &SkinButtonAssistant::ShowBadge); }
    void OnDisabled() override { UserData::OnCoinChange.Remove(this); }
    void OnStarted() override { ShowBadge(UserData::Coin()); }

    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveToScene(SceneName::SKIN);
    }

private:
    static bool OwnsAll(SkinKind kind, int lastId) {
        for (int id = DEFAULT_SKIN + 1; id <= lastId; ++id)
            if (!UserData::IsOwedSkin(kind, id)) return false;
        return true;
    }

    void ShowBadge(int coins) {
        const bool isSoldOut = OwnsAll(SkinKind::Cylinder, CommonDefine::MaxCylinderSkinTrial) &&
                               OwnsAll(SkinKind::Udon, CommonDefine::MaxVermelSkinTrial);
        SpriteAlert->SetActive(coins >= SkinManager::DEFAULT_SKIN_PRICE && !isSoldOut);
    }

    Ref<SceneObject> SpriteAlert;
};
REGISTER_COMPONENT(SkinButtonAssistant);

}  // namespace vermel
