/*
 * A puff of smoke changes its sprite after a tenth of a second, fades while it swells to 1.3 times
 * its size, and then destroys its own object.
 */
#include "levels/counted_shots/smoke_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace vermel {

void SmokeAnimation::OnStarted() {
    _sprRenderer = Get<SpriteRenderer>();
    Start(Disperse());
}

Routine SmokeAnimation::Disperse() {
    constexpr float FADE_SECONDS = 0.35f;
    co_await Seconds(0.1f);
    _sprRenderer->SetSprite(Sprite::Load("Udon/Sprite/main_smoke_2"));
    Tween::FadeTo(*_sprRenderer, 0, FADE_SECONDS);
    Tween::ScaleTo(Object(), Object().LocalScale() * 1.3f, FADE_SECONDS);
    // Longer than the 0.35 seconds of the tweens, so both can end before their object goes.
    co_await Seconds(1);
    Destroy(Object());
}

REGISTER_COMPONENT(SmokeAnimation);

}  // namespace vermel
