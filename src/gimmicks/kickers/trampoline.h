#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Tunes the jointed bodies below it into one springy sheet, and calms them on the rebound.
class Trampoline : public Component {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    bool _enableHinge = true;
    bool _hingeAutoConnect = true;
    Vec2 _hingeConnectAnchor{0.25f, 0};
    float _hingeAngle = 0;
    bool _enableSpring = true;
    float _springDamping = 1;
    float _springFrequency = 40;
    std::optional<PhysicsMaterial> _physicsMaterial;
    float _mass = 1;
    bool _isLockX = true;
    float _dampingRatio = 0.92f;  // Of the speed of a body above the rest line, each step.
    std::vector<Ref<Rigidbody>> _rigidbodies;
};

}  // namespace vermel
