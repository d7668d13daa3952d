/*
 * Swings a rod by simple integration of speed and angle, with angle 0 as the stop it strikes
 * against. The first strike sets _shakeRange, which from then on is handed to Shudder and back
 * each frame until it comes to 0.
 */
#include "gimmicks/delayed/shudder.h"
#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// After a random wait its rod swings down. The first stroke shakes the bell and fires the shooter beside it.
class Bell : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("rod", _rod);
        settings.AddRange("waitTimeMin", _waitTimeMin, "waitTimeMax", _waitTimeMax);
    }

    void OnCreated() override {
        _waitTime = Random::Range(_waitTimeMin, _waitTimeMax);
        _initialPosition = Object().Position();
    }

    void OnFrame() override {
        // A pause stops the countdown too, as the subtraction is not reached.
        if (_isPausing || (_waitTime -= Time::Delta()) > 0) return;
        MoveRod();
        if (_shakeRange != 0) ShakeBell();
    }

private:
    static constexpr float ROD_ACCELERATION = -200;  // Degrees a second, each second.
    static constexpr float ROD_BOUNCE = -0.4f;
    static constexpr float SHAKE = 0.2f;

    void MoveRod() {
        _rodVelocity += ROD_ACCELERATION * Time::Delta();
        const float angle = WrapDegrees(_rod->Angle()) + _rodVelocity * Time::Delta();
        // The rod is drawn no further than the stop, while the unclamped angle still tells that it
        // was struck.
        _rod->SetAngle(std::max(angle, 0.f));
        if (angle >= 0) return;

        // A strike at -100 degrees a second rebounds at 40, so each bounce is weaker. Only the
        // first passes the next test and shoots.
        _rodVelocity *= ROD_BOUNCE;
        if (!std::exchange(_canShake, false)) return;
        _shakeRange = SHAKE;
        Get<UdonShooter>()->Shot();
    }

    void ShakeBell() { _shakeRange = Shudder(Object(), _initialPosition, _shakeRange); }

    Vec2 _initialPosition;
    bool _canShake = true;
    float _shakeRange = 0;
    Ref<SceneObject> _rod;
    float _rodVelocity = 0;
    float _waitTimeMin = 0;
    float _waitTimeMax = 0;
    float _waitTime = 0;
};
REGISTER_COMPONENT(Bell);

}  // namespace vermel
