#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

/// A body that every drag pushes.
class MovableObject : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override;

    void SetFactorMove(float factor) { _factorMove = factor; }
    void SetFactorMoveY(float factor) { _factorMoveY = factor; }
    /// In screen pixels.
    void OnDrag(Vec2 delta);

private:
    Ref<Rigidbody> _rigidbody2D;
    float MOVE_SPEED = 330;
    float _factorMove = 1;
    float _factorMoveY = 1;
};

}  // namespace vermel
