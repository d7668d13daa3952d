#pragma once

#include <vector>

#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// Lobs obstacles in from alternate sides. One of its throws, drawn at the start, is a shooter's strand instead.
class RandomShooter : public PausingObject {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;
    void OnFrame() override;

    void Shoot();

protected:
    /// `throwsLeft` counts down to the strand, and is negative after it.
    virtual void ThrowOneOf(const std::vector<Ref<SceneObject>>& obstacles, int throwsLeft);

private:
    Ref<SceneObject> _shootTargets;
    std::vector<Ref<SceneObject>> _shootTargetList;
    float _shootSpan = 1;
    float _shootLimit = 0;
    std::vector<Ref<UdonShooter>> _shooterList;
    int _udonShootNoMin = 0;
    int _udonShootNoMax = 0;
    int _udonShootNo = 0;
};

}  // namespace vermel
