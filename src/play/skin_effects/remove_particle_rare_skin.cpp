#include "engine/particles/particle_system.h"
#include "save/user_data.h"

namespace vermel {

/// Keeps the particles of the cup skins that shed them from passing through the level.
class RemoveParticleRareSkin : public Component {
public:
    void OnStarted() override { Start(ApplyToLevel()); }

private:
    static constexpr int SHEDDING_SKINS[] = {13, 14, 17};

    static Routine ApplyToLevel() {
        co_await EndOfFrame();
        if (std::ranges::count(SHEDDING_SKINS, UserData::SkinCylinder()) > 0) ParticleSystem::EndAllOnCollision();
    }
};
REGISTER_COMPONENT(RemoveParticleRareSkin);

}  // namespace vermel
