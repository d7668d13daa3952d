#pragma once

#include "play/cup/udon_base.h"

namespace vermel {

/// A component that stands down when the cup breaks, such as a thrower of hazards. Of each kind the break stops the
/// first that it finds, the kinds in this order.
class StoppedByCupBreak {
public:
    enum class Kind { KnifeThrower, AxeThrower, FallingLedges };

    virtual Kind CupBreakKind() const = 0;
    virtual void OnCupBreak() = 0;

protected:
    ~StoppedByCupBreak() = default;
};

/// Breaks the cup part that it is on: the halves fly apart and the level is lost.
class BrokenPipe : public Component, public BreakableCupPart {
public:
    /// Hazards know the cup's walls by this part of a name.
    static constexpr std::string_view HIT_AREA = "Collider";

    /// Breaks the scene's cup if what a hazard touched is its walls. True when it did.
    static bool BreakIfHit(const Collider& touched);

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnStarted() override;

    void ActiveTween();

private:
    static void StopFirst(StoppedByCupBreak::Kind kind);

    Ref<SceneObject> _frontPipe;
    Ref<SceneObject> _behintPipe;
};

}  // namespace vermel
