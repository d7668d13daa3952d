/*
 * Starts one endless tween sequence in OnStarted: a swing to each side, back to 0, then a rest.
 * One round takes 0.05 + 0.1 + 0.05 + 1 = 1.2 seconds.
 */
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Wobbles its object now and then, to draw the eye.
class ShakeButton : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("roatateBase", _roatateBase); }

    void OnStarted() override {
        Sequence(*this)
            .Add(Tween::RotateTo(Object(), -_roatateBase, SWING_SECONDS))
            .Add(Tween::RotateTo(Object(), _roatateBase, 2 * SWING_SECONDS))
            .Add(Tween::RotateTo(Object(), 0, SWING_SECONDS))
            .Wait(REST_SECONDS)
            .Loops(Tween::FOREVER);
    }

private:
    // The time from the middle to one side; side to side is twice the angle and so gets twice the
    // time.
    static constexpr float SWING_SECONDS = 0.05f;
    static constexpr float REST_SECONDS = 1;

    float _roatateBase = 5;  // Degrees.
};
REGISTER_COMPONENT(ShakeButton);

}  // namespace vermel
