#pragma once

#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A spawner that scales its strands and sets their weight.
class UdonSpawnExtend : public UdonSpawn {
public:
    void Describe(Settings& settings) override;
    Ref<SceneObject> CreateUdon() override;

private:
    static constexpr float USUAL_MASS = 1;
    static constexpr float USUAL_GRAVITY_SCALE = 3;

    float _scaleRatio = 1;
    float _mass = USUAL_MASS;
    float _gravityScale = USUAL_GRAVITY_SCALE;
};

}  // namespace vermel
