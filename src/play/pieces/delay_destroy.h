#pragma once

#include "play/pieces/pausing_object.h"

namespace vermel {

/// Calls `DestroySelf` after a random lifetime, and again every frame for as long as the piece is still there.
class DelayDestroy : public PausingObject {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override { _lifeTime = Random::Range(_lifeTimeMin, _lifeTimeMax); }
    void OnFrame() override;

protected:
    float _lifeTimeMin = 0;
    float _lifeTimeMax = 0;
    float _lifeTime = 0;
};

}  // namespace vermel
