#include "common/transform_extension.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "play/skin_effects/cylinder_effect_cat.h"
#include "play/spawners/udon_spawn.h"
#include "save/user_data.h"

namespace vermel {

namespace {

/// A piece that hears of every new strand while it is enabled.
class SpawnListener : public Component {
public:
    void OnEnabled() override { UdonSpawn::OnUdonSpawn.Add(this, &SpawnListener::UdonSpawn_OnUdonSpawn); }
    void OnDisabled() override { UdonSpawn::OnUdonSpawn.Remove(this); }
    virtual void UdonSpawn_OnUdonSpawn(Ref<SceneObject> udon) = 0;
};

}  // namespace

/// A ball that is let go when a strand is made, and is gone a little later.
class StageBallMouse : public SpawnListener {
public:
    void UdonSpawn_OnUdonSpawn(Ref<SceneObject>) override {
        Get<Rigidbody>()->SetType(BodyType::Dynamic);
        After(LIFE_SECONDS, [this] { Destroy(Object()); });
    }

private:
    static constexpr float LIFE_SECONDS = 2.8f;
};
REGISTER_COMPONENT(StageBallMouse);

/// A cap that drops beside each new strand.
class StagePipeCapFall : public SpawnListener {
public:
    void OnEnabled() override {
        SpawnListener::OnEnabled();
        Get<Rigidbody>()->SetType(BodyType::Static);
    }

    void OnStarted() override { Start(AdjustSkin()); }

    void UdonSpawn_OnUdonSpawn(Ref<SceneObject> udon) override {
        Get<Rigidbody>()->SetType(BodyType::Dynamic);
        TransformExtension::SetPositionX(Object(), udon->Position().x + BESIDE);
    }

private:
    static constexpr float BESIDE = 0.73f;

    /// Keeps the cup's ears and particles from showing through the cap.
    Routine AdjustSkin() {
        co_await EndOfFrame();
        if (const auto cat = FindFirst<CylinderEffectCAt>())
            for (const auto& child : cat->Object().Children())
                if (const auto ear = child->Get<SpriteRenderer>(); ear && child->NameContains("Ear"))
                    ear->SetMasking(Masking::Outside);
        if (const int skin = UserData::SkinCylinder(); skin == 13 || skin == 17) ParticleSystem::EndAllOnCollision();
    }
};
REGISTER_COMPONENT(StagePipeCapFall);

}  // namespace vermel
