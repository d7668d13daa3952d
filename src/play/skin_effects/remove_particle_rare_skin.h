#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Keeps the particles of the cup skins that shed them from passing through the level.
class RemoveParticleRareSkin : public Component {
public:
    /// From now on, every active particle system's particles end at their first collision.
    static void EndParticlesOnCollision();

    void OnStarted() override { Start(ApplyToLevel()); }

private:
    static Routine ApplyToLevel();
};

}  // namespace vermel
