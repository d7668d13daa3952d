#pragma once

#include "engine/render/sprite_renderer.h"
#include "play/strand/udon.h"

namespace vermel {

/// A big balloon with a rigid strand inside, which a needle sets free.
class BigBalloon : public Component {
public:
    /// With where it broke.
    static inline Event<Vec2> OnBalloonBreak;

    void Describe(Settings& settings) override;
    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Break();

    Ref<Udon> _mainUdon;
    Ref<SceneObject> _nextParent;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _shouldBreak = false;
};

}  // namespace vermel
