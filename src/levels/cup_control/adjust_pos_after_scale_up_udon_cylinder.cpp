#include "engine/tween/tween_components.h"
#include "play/cup/udon_base.h"

namespace vermel {

/// Lowers the tween that moves a cup part by as much as the big item lowers the part.
class AdjustPosAfterScaleUpUdonCylinder : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("tweenPosition", TweenPosition); }
    /// The cup applies an item that is owed as soon as it is enabled.
    RunOrder Order() const override { return RunOrder::Early; }

    void OnEnabled() override {
        UdonBase::OnAdjustPosAfterScaleUpTranform.Add(
            this, &AdjustPosAfterScaleUpUdonCylinder::AdjustPosAfterScaleUpTranform);
    }
    void OnDisabled() override { UdonBase::OnAdjustPosAfterScaleUpTranform.Remove(this); }

    void AdjustPosAfterScaleUpTranform(float pos) {
        if (!TweenPosition) return;
        TweenPosition->from.y -= pos;
        TweenPosition->to.y -= pos;
    }

    Ref<PositionTween> TweenPosition;
};
REGISTER_COMPONENT(AdjustPosAfterScaleUpUdonCylinder);

}  // namespace vermel
