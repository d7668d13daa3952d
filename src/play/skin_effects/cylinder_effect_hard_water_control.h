#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The water cup's splashes: when the drag turns round, when something falls in and when something hits its side.
class CylinderEffectHardWaterControl : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;

    // For pieces that move the cup themselves. The first also shifts the splash to that side.
    void SpawnWaterWhenMove(bool isLeft);
    void SpawnWaterWhenMove1(bool isLeft);

private:
    void OnDrag(Vec2 delta);
    void HoldSplashes();
    void SpawnWater(Vec2 pos);
    void SpawnParticleCollide(bool isLeft);
    Ref<SceneObject> Splash(Ref<SceneObject> original, bool isLeft);

    Ref<SceneObject> _prefabsParticle;
    Ref<SceneObject> _particleMove;
    Ref<SceneObject> _particleCollision;
    bool _shouldCreateParticle = false;
    /// -1 is left, and 0 is before the first move.
    int _lastDirection = 0;
    Ref<Collider> _detectCollider;
    int CurrentStage = 1;
};

}  // namespace vermel
