#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

/// An egg that breaks into two halves, which are inactive until then.
class BreakingEgg : public Component {
public:
    void Describe(Settings& settings) override;

    Ref<Rigidbody> EggLeft;
    Ref<Rigidbody> EggRight;

protected:
    static constexpr float FALLING_GRAVITY = 5;

    bool _shouldBreak = false;
};

/// An egg that drops at a random place. It breaks on the cup, and loses the level when it misses.
class BigEgg : public BreakingEgg {
public:
    /// With where it broke.
    static inline Event<Vec2> OnEggBreak;

    void OnStarted() override { Start(Drop()); }
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Drop();
};

/// A thrown egg that a dart can burst.
class BigEggBreak : public BreakingEgg {
public:
    /// With where it broke.
    static inline Event<Vec2> OnEggBreak;

    void OnStarted() override { Start(Fly()); }
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Fly();
};

}  // namespace vermel
