/*
 * Runs two endless routines from the start: one plays the cat's animation and flicks its ears, the
 * other either blinks the eyes or slides them aside and back. Both multiply their waits by the
 * time scale, because `Seconds` counts scaled time. A blink hides the eye objects while the shared
 * `CloseEyes` swaps the pictures, and a glance runs as unscaled tweens beside the routine.
 */
#include "play/skin_effects/cylinder_effect_cat.h"

#include "engine/render/sprite_animator.h"
#include "play/skin_effects/skin_eyes.h"

namespace vermel {
namespace {

constexpr int CAT_SKIN = 18;
constexpr int LOWEST_BLINK_DRAW = 61;  // Of 100.
constexpr float GLANCE = 0.2f;
constexpr float GLANCE_SECONDS = 0.6f;
constexpr float EAR_FLICK_DEGREES = 14;

}  // namespace

void CylinderEffectCAt::Describe(Settings& settings) {
    settings.Require("catAnimator", _catAnimator);
    settings.Require("eyeLeft", _eyeLeft);
    settings.Require("eyeRight", _eyeRight);
    settings.Require("eyeLeftRenderer", _eyeLeftRenderer);
    settings.Require("eyeRightRenderer", _eyeRightRenderer);
}

void CylinderEffectCAt::OnStarted() {
    _random = Random::Fork();
    Start(Twitch());
    Start(MoveEyes());
}

Routine CylinderEffectCAt::Twitch() {
    while (true) {
        co_await Seconds(float(_random.Range(3, 9)) * Time::Scale());
        _catAnimator->Play("CatNormalCylinder");
        // An ear at a negative angle turns by -14 degrees, and others by 14. The number of yoyo
        // loops is even, so each ear ends where it began.
        for (const auto& child : Object().Children())
            if (child->NameContains("Ear"))
                Tween::RotateBy(*child, std::copysign(EAR_FLICK_DEGREES, child->LocalAngle()), 0.1f)
                    .Loops(4, Loop::Yoyo);
    }
}

Routine CylinderEffectCAt::MoveEyes() {
    while (true) {
        const float scale = Time::Scale();
        co_await Seconds(float(_random.Range(4, 6)) * scale);
        // A draw of 61 or more blinks, and one of 60 or less glances.
        if (_random.Range(0, 100) >= LOWEST_BLINK_DRAW)
            co_await Blink(0.15f * scale);
        else
            LookAside(_random.Range(0, 100) <= 50 ? GLANCE : -GLANCE);
    }
}

Routine CylinderEffectCAt::Blink(float seconds) {
    _eyeLeft->SetActive(false);
    _eyeRight->SetActive(false);
    co_await CloseEyes(CAT_SKIN, _eyeLeftRenderer, _eyeRightRenderer, seconds);
    _eyeLeft->SetActive(true);
    _eyeRight->SetActive(true);
}

void CylinderEffectCAt::LookAside(float offset) {
    // When slow motion ends, a wait is over early: a glance begun within another would leave the eyes off centre.
    if (_glance.IsPlaying()) return;
    // `_glance` ends up holding the right eye's sequence alone. It stands for both eyes, since
    // each sequence takes the same 1.8 seconds: out, wait and back.
    for (const auto& eye : {_eyeLeft, _eyeRight}) {
        const float rest = eye->LocalPosition().x;
        _glance = Sequence(*eye)
                      .Add(Tween::LocalMoveXTo(*eye, rest + offset, GLANCE_SECONDS).With(Ease::Linear))
                      .Wait(GLANCE_SECONDS)
                      .Add(Tween::LocalMoveXTo(*eye, rest, GLANCE_SECONDS).With(Ease::Linear))
                      .Unscaled();
    }
}

REGISTER_COMPONENT(CylinderEffectCAt);

}  // namespace vermel
