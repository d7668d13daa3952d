#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace vermel {

/// The player's coins, with an icon that makes room for the digits.
class CoinUI : public Component {
public:
    void Describe(Settings& settings) override;
    void OnFrame() override;

    /// Pulses the icon, for a coin that lands on it.
    void AddCoinAnimate();

private:
    Ref<Widget> _coinIcon;
    Ref<Label> _label;
    Tween _seq;
};

}  // namespace vermel
