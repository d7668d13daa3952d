/*
 * A countdown lets the rod swing, and its passing below angle zero is a stroke. The first two
 * strokes toss obstacles and draw a new wait; the third fires the shooter and ends the swinging.
 * From the first stroke on, the bell is shaken frame by frame, also while the rod waits.
 */
#include "gimmicks/delayed/shudder.h"
#include "levels/counted_shots/toss.h"
#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// A bell that is struck three times. Two strokes shake a fan of obstacles out of it, and the third the strand.
class Stage76Bell : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("shootTargetList", _shootTargetList);
        settings.Require("rod", _rod);
        settings.Add("rodVelocity", _rodVelocity);
        settings.AddRange("waitTimeMin", _waitTimeMin, "waitTimeMax", _waitTimeMax);
    }

    void OnCreated() override {
        _udonShooter = Get<UdonShooter>();
        _waitTime = Random::Range(_waitTimeMin, _waitTimeMax);
        _initialPosition = Object().Position();
    }

    void OnFrame() override {
        if (_isPausing) return;
        if (_shakeCount > 0) ShakeBell();
        // The wait stays at or below zero during a swing, so the rod keeps moving until a stroke
        // draws a new one.
        if (_shakeCount < STROKES && (_waitTime -= Time::Delta()) <= 0) MoveRod();
    }

private:
    static constexpr int STROKES = 3;
    static constexpr float SWING_ACCELERATION = -200;  // Degrees a second, each second.

    void MoveRod() {
        // After a rebound at 100 degrees a second, the rod goes out to about 25 degrees in half a
        // second and is back after one.
        _rodVelocity += SWING_ACCELERATION * Time::Delta();
        const float angle = WrapDegrees(_rod->Angle()) + _rodVelocity * Time::Delta();
        if (angle < 0) Strike();
        _rod->SetAngle(std::max(angle, 0.f));
    }

    void Strike() {
        _shakeRange = 0.2f;
        // The rod rests at zero with its speed turned round, so the next swing begins outward.
        _rodVelocity = -_rodVelocity;
        // The full count is what keeps the rod still from here on, as no new wait is drawn.
        if (++_shakeCount == STROKES) return _udonShooter->Shot();
        // The five start at heights 0.5 to 1.3 and aim at x -15, -7.5, 0, 7.5 and 15. The toss
        // normalizes the direction, so the force is the same for each.
        for (int i = 0; i < 5; ++i)
            TossOneOf(_shootTargetList, {0, 0.5f + 0.2f * float(i)}, {7.5f * float(i - 2), 1}, 150, 500);
        _waitTime = Random::Range(_waitTimeMin, _waitTimeMax);
    }

    void ShakeBell() { _shakeRange = Shudder(Object(), _initialPosition, _shakeRange); }

    Ref<UdonShooter> _udonShooter;
    Vec2 _initialPosition;
    float _shakeRange = 0;
    int _shakeCount = 0;
    std::vector<Ref<SceneObject>> _shootTargetList;
    Ref<SceneObject> _rod;
    float _rodVelocity = 0;
    float _waitTimeMin = 0;
    float _waitTimeMax = 0;
    float _waitTime = 0;
};
REGISTER_COMPONENT(Stage76Bell);

}  // namespace vermel
