#pragma once

#include "play/cup/udon_base.h"

namespace vermel {

/// The cup that the player drags, freely sideways and within a band up and down. It is smaller in the hard mode and
/// stands still in the draw mode.
class UdonCylinder : public UdonBase {
public:
    static constexpr float UPPER_LIMIT = 0.5f;
    static constexpr float LOWER_LIMIT = -1;

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnStarted() override;
    void OnFrame() override;

    float FactorMove() const { return _factorMove; }
    void SetFactorMove(float factor) { _factorMove = factor; }
    float FactorMoveY() const { return _factorMoveY; }
    void SetFactorMoveY(float factor) { _factorMoveY = factor; }
    void SetUpperLimit(float limit) { _upperLimit = limit; }

    /// The world height of the band's lower or upper edge.
    float GetPos(bool isMin) const { return _initialPosY + (isMin ? LOWER_LIMIT : _upperLimit); }
    bool IsOutVerticalScreen() const;
    /// Pushes the cup by a drag in screen pixels, in the force-drag mode.
    void OnDrag(Vec2 delta);
    /// Puts the cup back at its starting height and stops it following drags.
    void DestroyCylinder();
    void AddHole();

    /// The force-drag mode: the cup is pushed and has a velocity, where it is otherwise put under the finger.
    bool ShouldUpdateOldWay = false;
    bool ShouldScaleDownModeHard = true;

private:
    void ShrinkForHardMode();
    void SetHeight(float y);
    Routine OrderSkinEffects();

    float _factorMove = 1;
    float _factorMoveY = 1;
    float _upperLimit = UPPER_LIMIT;
    float _factorHardModeScale = 0.75f;
    float _offsetYWhenScaleHardMode = 0;
};

}  // namespace vermel
