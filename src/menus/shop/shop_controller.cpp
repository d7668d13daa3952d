/*
 * Shows the coin balance and gives free coins for a watched rewarded video. The shop listens to
 * UserData::OnCoinChange while it is enabled, so its label follows the balance without any link to
 * the items. An item asks PlatformManager for the video and pays through AdManager in the
 * callback.
 */
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "menus/menu_scene.h"
#include "platform/ad_manager.h"
#include "platform/platform_manager.h"
#include "platform/reward_video_listener.h"
#include "play/hud/alert_popup_controller.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

bool CanShowVideo() {
    return PlatformManager::GetInstance().CheckCanShowVideo(PlatformManager::TYPE_AD_ReAward);
}

}  // namespace

/// The coin shop. Its object is the grid of the items.
class ShopController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("coinLabel", _coinLabel);
        settings.Require("videoButton", _videoButton);
        settings.Require("noVideoNote", _noVideoNote);
    }

    void Expose(Operations& operations) override {
        operations.Add("BackButtonClick", this, &ShopController::BackButtonClick);
    }

    void OnEnabled() override { UserData::OnCoinChange.Add(this, &ShopController::CoinChange); }
    void OnDisabled() override { UserData::OnCoinChange.Remove(this); }

    void OnStarted() override {
        _videoButton->SetActive(CanShowVideo());
        // Read back from the button, so that exactly one of the two is switched on.
        _noVideoNote->SetActive(!_videoButton->IsActiveSelf());
        refreshGrid();
        // The event tells only of changes, so the first amount has to be set here.
        CoinChange(UserData::Coin());
    }

    void CoinChange(int coin) { _coinLabel->SetText(std::to_string(coin)); }

    void refreshGrid() {
        const auto grid = Get<Grid>();
        // The height has to be set before Reposition lays out the cells.
        if (CommonDefine::IsIPhoneX()) grid->cellSize.y = TALL_CELL_HEIGHT;
        grid->Reposition();
    }

    /// Also closes the not-enough-coins popup that sent the player here.
    void BackButtonClick() {
        // A shop opened without that popup goes straight to closing its scene.
        if (const auto popup = FindFirst<AlertPopupController>()) {
            const bool isDrawLevel = CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::ILoveVermel &&
                                     SceneNavigator::Instance()->CurrentSceneName() == SceneName::YVM_GAME;
            isDrawLevel ? popup->BackFromShop() : popup->ShowAlertPopup(false);
        }
        CloseMenuScene(SceneName::SHOP);
    }

private:
    static constexpr float TALL_CELL_HEIGHT = 175;

    Ref<Label> _coinLabel;
    Ref<SceneObject> _videoButton;
    Ref<SceneObject> _noVideoNote;
};
REGISTER_COMPONENT(ShopController);

/// An item of the shop. Only the free coins can be had, for a rewarded video.
class ShopItemObject : public ButtonAssistant {
public:
    void Describe(Settings& settings) override { settings.Add("itemIndex", _itemIndex); }

    void OnClick() override {
        // A listener still on the object means that a video is awaiting its answer, so no other is
        // requested.
        if (_itemIndex != FREE_COINS_ITEM || !CanShowVideo() || Get<RewardVideoListener>()) return;
        PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_ReAward, this,
                                              [this](bool value) { OnReward(value); });
    }

    void OnReward(bool value) {
        if (value) AdManager::Instance()->BuyCoinSuccess(FREE_COINS);
        // Removed whether or not the video was watched, or OnClick would refuse every later touch.
        Destroy(Get<RewardVideoListener>());
    }

private:
    static constexpr int FREE_COINS_ITEM = 1;
    static constexpr int FREE_COINS = 50;

    // Stays 0, which is not the free item, unless the settings give another index.
    int _itemIndex = 0;
};
REGISTER_COMPONENT(ShopItemObject);

}  // namespace vermel
