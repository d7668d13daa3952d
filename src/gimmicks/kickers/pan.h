#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween_components.h"

namespace vermel {

/// What a level script tells its pans.
class PanHitBudget {
public:
    /// Counts one hit, and returns how many are left.
    virtual int DescreaseLastHit() = 0;

protected:
    ~PanHitBudget() = default;
};

/// One of two pans that toss a strand to each other until the level's hits are spent.
class Pan : public Component {
public:
    /// How far, and in what time, a pan gets out of the way when the tossing is over.
    static constexpr float RETREAT = 5;
    static constexpr float RETREAT_SECONDS = 0.5f;

    void Describe(Settings& settings) override;
    void OnStarted() override;
    void OnContactEnter(const Contact& contact) override;

    /// `force` is a left pan's; a right one mirrors it.
    void UpdateForceValue(Vec2 force) { _forceValue = {Inward() * force.x, force.y}; }
    Routine RevertRotate(float duration);

    bool CanRotate = false;

private:
    float Inward() const { return _isLeft ? 1 : -1; }
    void Flick(bool isLastHit);

    Ref<Pan> _remainPan;
    bool _isLeft = true;
    Vec2 _forceValue;
    Ref<RotationTween> _tweenRotate;  // Never played: it only holds the flick's angles and the rest after it.
    Ref<Collider> _collider;
    Ref<PanHitBudget> _stageTwoPan;
};

}  // namespace vermel
