/*
 * Shifts its object once by a configured offset when the big item comes into play, whether it is
 * owned already or used during the level.
 */
#include "play/hud/shop_hub.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// Moves a level object out of the way of the big cup.
class FixBigItem : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("offsetWhenscale", _offsetWhenscale); }

    void OnEnabled() override {
        _wasScaleUpTranform = false;
        if (CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::ILoveVermel) return;
        // Both paths are needed, since the event tells nothing of an item owned before; the flag
        // keeps them from adding up to two shifts.
        ShopHub::OnUseBigItem.Add(this, &FixBigItem::ScaleUpTranform);
        if (UserData::IsOwedBigItem()) ScaleUpTranform();
    }

    void OnDisabled() override { ShopHub::OnUseBigItem.Remove(this); }

    void ScaleUpTranform() {
        if (!std::exchange(_wasScaleUpTranform, true)) Object().Move(_offsetWhenscale);
    }

private:
    Vec2 _offsetWhenscale;
    bool _wasScaleUpTranform = false;
};
REGISTER_COMPONENT(FixBigItem);

}  // namespace vermel
