/*
 * Makes splashes as copies of three hidden originals, placed under the cup. Drags reach `OnDrag`,
 * which splashes when the horizontal direction changes, and colliders reach `OnTriggerEnter`,
 * which chooses a side splash or a surface one by height. Both end in `Splash`, which mirrors the
 * copy for the left. `HoldSplashes` spaces out the trigger's splashes only, not those of drags.
 */
#include "play/skin_effects/cylinder_effect_hard_water_control.h"

#include "common/fall_through_catcher.h"
#include "engine/physics/collider.h"
#include "play/cup/drag_object.h"
#include "save/common_define.h"

namespace vermel {
namespace {

constexpr int LEVEL_WITHOUT_DRAG_SPLASH = 128;
constexpr float SECONDS_BETWEEN_SPLASHES = 0.5f;
/// What enters this far below the area's top has hit the side.
constexpr float SIDE_DEPTH = 0.5f;
constexpr float SLOSH_SHIFT = 0.1f;

}  // namespace

void CylinderEffectHardWaterControl::Describe(Settings& settings) {
    settings.Require("prefabsParticle", _prefabsParticle);
    settings.Require("particleMove", _particleMove);
    settings.Require("particleCollision", _particleCollision);
}

void CylinderEffectHardWaterControl::OnStarted() {
    CurrentStage = CommonDefine::CurrentLevelFile();
    _detectCollider = Get<Collider>();
    // What touches the cup in its first half second makes no splash.
    HoldSplashes();
    for (const auto& original : {_prefabsParticle, _particleMove, _particleCollision}) original->SetActive(false);

    // A `DragObject` takes precedence as the source of drags. Without one the shared catcher
    // serves, except in the `ILoveVermel` mode, where this class listens to neither.
    if (const auto drag = FindFirst<DragObject>())
        drag->onDrag.Add(this, &CylinderEffectHardWaterControl::OnDrag);
    else if (CommonDefine::GetCurrentGameMode() != CommonDefine::GameMode::ILoveVermel)
        FallThroughCatcher::Instance()->onDrag.Add(this, &CylinderEffectHardWaterControl::OnDrag);
}

void CylinderEffectHardWaterControl::OnDrag(Vec2 delta) {
    // Gives 1, -1 or 0: a `delta.x` of -3 gives 0 - 1 = -1. A vertical move gives 0 and leaves the
    // last direction alone, so right, up, right splashes once.
    const int direction = (delta.x > 0) - (delta.x < 0);
    if (direction == 0 || direction == _lastDirection) return;
    _lastDirection = direction;
    // The water goes on the way the cup was going.
    if (CurrentStage != LEVEL_WITHOUT_DRAG_SPLASH) SpawnWaterWhenMove1(direction > 0);
}

void CylinderEffectHardWaterControl::OnTriggerEnter(Collider& other) {
    if (!_shouldCreateParticle || !Object().IsActive()) return;
    HoldSplashes();
    if (!_detectCollider) return;

    const Rect area = _detectCollider->Bounds();
    const Vec2 from = other.Object().Position();
    // Clamps the other object's position to the trigger's bounds. With bounds from y 0 to 2, an
    // object at y 3 gives 2, which is above 1.5 and splashes at the surface, while one at y 1
    // counts as a hit on the side.
    const Vec2 nearest{std::clamp(from.x, area.min.x, area.max.x), std::clamp(from.y, area.min.y, area.max.y)};
    if (nearest.y <= area.max.y - SIDE_DEPTH)
        SpawnParticleCollide(nearest.x < Object().Position().x);
    else
        SpawnWater(nearest);
}

void CylinderEffectHardWaterControl::HoldSplashes() {
    _shouldCreateParticle = false;
    After(SECONDS_BETWEEN_SPLASHES, [this] { _shouldCreateParticle = true; });
}

void CylinderEffectHardWaterControl::SpawnWater(Vec2 pos) {
    Splash(_prefabsParticle, false)->SetPosition(pos);
}

void CylinderEffectHardWaterControl::SpawnParticleCollide(bool isLeft) {
    Splash(_particleCollision, isLeft);
}

void CylinderEffectHardWaterControl::SpawnWaterWhenMove(bool isLeft) {
    const auto splash = Splash(_particleMove, isLeft);
    splash->SetLocalPosition({isLeft ? -SLOSH_SHIFT : SLOSH_SHIFT, splash->LocalPosition().y});
}

void CylinderEffectHardWaterControl::SpawnWaterWhenMove1(bool isLeft) {
    Splash(_particleMove, isLeft);
}

Ref<SceneObject> CylinderEffectHardWaterControl::Splash(Ref<SceneObject> original, bool isLeft) {
    const auto splash = Instantiate(original, Object());
    const Vec2 scale = splash->LocalScale();
    // The sign comes from the side alone, whatever the original's was: an x scale of -2 becomes 2
    // for the right.
    splash->SetLocalScale({std::copysign(scale.x, isLeft ? -1.f : 1.f), scale.y});
    splash->SetActive(true);
    return splash;
}

REGISTER_COMPONENT(CylinderEffectHardWaterControl);

}  // namespace vermel
