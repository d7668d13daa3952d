#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vermel {

class SpriteAnimator;
class SpriteRenderer;

/// The cat cup's moving eyes, whiskers and ears, which keep their pace in slow motion. The ears are the children with
/// "Ear" in their names.
class CylinderEffectCAt : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override;

private:
    Routine Twitch();
    Routine MoveEyes();
    Routine Blink(float seconds);
    void LookAside(float offset);

    Ref<SpriteAnimator> _catAnimator;
    Ref<SceneObject> _eyeLeft;
    Ref<SceneObject> _eyeRight;
    Ref<SpriteRenderer> _eyeLeftRenderer;
    Ref<SpriteRenderer> _eyeRightRenderer;
    RandomGenerator _random;
    Tween _glance;
};

}  // namespace vermel
