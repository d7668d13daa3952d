/*
 * Blinks a cup's eyes by swapping both pictures for closed ones and putting the open ones back
 * after a wait. `CloseEyes` does this for the skin number it is given. `BlinkAction` awaits it in
 * an endless loop with a random pause before each blink.
 */
#include "play/skin_effects/skin_eyes.h"

#include <fmt/core.h>

namespace vermel {
namespace {

Sprite ClosedEye(int skin, std::string_view side) {
    // Skin 18 and side "left" give a name that ends in "main_cylinder_18_eye_2_left".
    return Sprite::Load(fmt::format("Udon/Sprite/Pelto/Skin/SkinEffect/main_cylinder_{}_eye_2_{}", skin, side));
}

}  // namespace

Routine CloseEyes(int skin, Ref<SpriteRenderer> left, Ref<SpriteRenderer> right, float seconds) {
    // Must be read before the swap. Calls for the same eyes must not overlap, or the second would
    // take the closed pictures for the open ones.
    const Sprite openLeft = left->GetSprite();
    const Sprite openRight = right->GetSprite();
    left->SetSprite(ClosedEye(skin, "left"));
    right->SetSprite(ClosedEye(skin, "right"));
    co_await Seconds(seconds);
    left->SetSprite(openLeft);
    right->SetSprite(openRight);
}

/// The skull cup's blinking eyes.
class BlinkAction : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("eyeLeft", _eyeLeft);
        settings.Require("eyeRight", _eyeRight);
    }

    void OnStarted() override { Start(Blink()); }

private:
    static constexpr int SKULL_SKIN = 17;

    Routine Blink() {
        for (RandomGenerator random = Random::Fork();;) {
            co_await Seconds(random.Range(3.5f, 5.f));
            co_await CloseEyes(SKULL_SKIN, _eyeLeft, _eyeRight, 0.15f);
        }
    }

    Ref<SpriteRenderer> _eyeLeft;
    Ref<SpriteRenderer> _eyeRight;
};
REGISTER_COMPONENT(BlinkAction);

}  // namespace vermel
