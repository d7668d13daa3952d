#include "play/skin_effects/remove_particle_rare_skin.h"

#include "engine/particles/particle_system.h"
#include "save/user_data.h"

namespace vermel {
namespace {

constexpr int SHEDDING_SKINS[] = {13, 14, 17};

}  // namespace

void RemoveParticleRareSkin::EndParticlesOnCollision() {
    for (const auto& system : FindAll<ParticleSystem>()) {
        system->SetCollides(true);
        system->SetLifetimeLoss(1);
    }
}

Routine RemoveParticleRareSkin::ApplyToLevel() {
    co_await EndOfFrame();
    if (std::ranges::count(SHEDDING_SKINS, UserData::SkinCylinder()) > 0) EndParticlesOnCollision();
}

REGISTER_COMPONENT(RemoveParticleRareSkin);

}  // namespace vermel
