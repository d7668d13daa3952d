#pragma once

#include "engine/core/component.h"

namespace vermel {

class Udon;

/// A fish that watches a strand from a distance, charges, and backs off again. It swims by its own velocity, not by
/// physics. Its front is its left side, where its template draws its nose.
class HuntingFish : public Component {
public:
    void OnLateFrame() override;

protected:
    enum class State { Free, Look, Attack, Back };

    /// `brake` is the part of its speed that a fish keeps each frame while it backs off.
    HuntingFish(float firstWait, float brake) : _waitLimit(firstWait), _brake(brake) {}

    /// The strand that an object is a piece of.
    static Ref<Udon> GetUdon(const SceneObject& piece);

    /// A frame of the hunt, lasting `seconds` for the fish. Without a target it stops and waits for the next.
    void Hunt(float seconds, float watchingPace = 1);
    /// Its own axes, in degrees, that can come to point at where it turns to.
    static constexpr float LEFT_AXIS = 180;
    static constexpr float RIGHT_AXIS = 0;

    /// `front` is the axis in its own frame, in degrees, that comes to point at `point`.
    void TurnTowards(Vec2 point, float blend, float front = LEFT_AXIS);
    void BackOff(float rebound, float seconds);

    Ref<SceneObject> _udon;
    State _state = State::Free;
    Vec2 _velocity;
    float _waitLimit;  // Seconds before the next charge.

private:
    void SwimToUdon(float watchingPace);

    float _brake;
};

}  // namespace vermel
