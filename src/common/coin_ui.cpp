/*
 * Shows the coin count, read anew every frame, and keeps the icon to the left of the label; a
 * pulse of the icon plays on request.
 */
#include "common/coin_ui.h"

#include "save/user_data.h"

namespace vermel {
namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float HALF_PULSE_SECONDS = 0.1f;

// Wider numbers push the icon further left: 999 gives -15, 1000 gives -30, and 10000 or more -45.
float IconOffset(int coins) {
    return coins < 1000 ? -15 : coins < 10000 ? -30 : -45;
}

}  // namespace

void CoinUI::Describe(Settings& settings) {
    settings.Require("coinIcon", _coinIcon);
    settings.Require("label", _label);
}

void CoinUI::OnFrame() {
    const int coins = UserData::Coin();
    _label->SetText(std::to_string(coins));
    SceneObject& icon = _coinIcon->Object();
    icon.SetLocalPosition({_label->Object().LocalPosition().x + IconOffset(coins), icon.LocalPosition().y});
}

void CoinUI::AddCoinAnimate() {
    SceneObject& icon = _coinIcon->Object();
    // A pulse cut short would leave the icon enlarged, so its scale is reset before the next
    // begins.
    _seq.Kill();
    icon.SetLocalScale(1);
    _seq = Sequence(*this)
               .Add(Tween::ScaleTo(icon, PULSE_SCALE, HALF_PULSE_SECONDS))
               .Add(Tween::ScaleTo(icon, 1, HALF_PULSE_SECONDS));
}

REGISTER_COMPONENT(CoinUI);

}  // namespace vermel
