#pragma once

#include "play/pieces/pausing_object.h"

namespace vermel {

/// A frame's change to a sideways speed beyond the lines at -`line` and +`line`: by `rate` of the full speed, back
/// towards the middle.
float TurnedBack(float speed, float fullSpeed, float rate, float posX, float line);

/// Something that drifts to and fro with a strand hanging from it.
class DriftingCarrier : public PausingObject {
public:
    void OnFrame() override;

protected:
    explicit DriftingCarrier(float turnRate) : _turnRate(turnRate) {}

    void Carry(Ref<SceneObject> udon, Vec2 velocity, float crosscutLine);
    /// Takes the pin out of the strand's top tip.
    void Unpin();
    bool IsDrifting() const { return _udon && !_isPausing; }

    Ref<SceneObject> _udon;

private:
    void SetUdon();
    void AdjusteVelocity(float posX);

    float _turnRate;
    Vec2 _velocity;
    Vec2 _currentVelocity;
    float _crosscutLine = 1;
};

}  // namespace vermel
