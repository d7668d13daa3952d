/*
 * Plays a short opening scene on the physics step and keeps the cup's script switched off until
 * the scene ends. One routine swings the hammer up and back, and just before the top it starts a
 * second one that tilts the cup. The two then run side by side, and the second locks the tilt and
 * enables the cup.
 */
#include "common/fixed_step_wait.h"
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// A hammer knocks the cup askew, and only then can it be dragged.
class Stage120 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonCylinder", _udonCylinder);
        settings.Require("cylinder", _cylinder);
        settings.Require("hammer", _hammer);
        settings.AddRange("minCylinderAngle", _minCylinderAngle, "maxCylidnerAngle", _maxCylidnerAngle);
    }

    void OnCreated() override {
        _udonCylinder->SetEnabled(false);
        _cylinder->SetConstraints({});
        _cylinder->MoveRotation(0);
        _hammer->MoveRotation(0);
    }

    void OnStarted() override { Start(SwingHammer()); }

private:
    static constexpr float SECONDS_BEFORE_SWING = 1.2f;
    // Degrees.
    static constexpr int SWING = 120;
    static constexpr int SWING_STEP = 4;
    static constexpr int TILT_STEPS = 10;

    Routine SwingHammer() {
        co_await FixedStepWait::Wait(SECONDS_BEFORE_SWING);
        for (int angle = 0; angle <= SWING; angle += SWING_STEP) {
            _hammer->MoveRotation(float(angle));
            // The tilt begins one step before the top, at 116 of 120 degrees. The test is for
            // equality, so SWING has to stay a multiple of SWING_STEP: with steps of 7 the angles
            // would pass from 112 to 119, and the cup would never be enabled.
            if (angle == SWING - SWING_STEP) Start(RotateCylinder());
            co_await PhysicsStep();
        }
        for (int angle = SWING; angle >= 0; angle -= SWING_STEP) {
            _hammer->MoveRotation(float(angle));
            co_await PhysicsStep();
        }
    }

    Routine RotateCylinder() {
        const float tilt = Random::Range(_minCylinderAngle, _maxCylidnerAngle);
        for (int step = 1; step <= TILT_STEPS; ++step) {
            // Counting from 1 makes the last step land on the full tilt: a tilt of 30 goes 3, 6
            // and so on up to 30.
            _cylinder->MoveRotation(tilt * float(step) / TILT_STEPS);
            co_await PhysicsStep();
        }
        _cylinder->SetConstraints({.freezeRotation = true});
        _udonCylinder->SetEnabled(true);
    }

    Ref<UdonCylinder> _udonCylinder;
    Ref<Rigidbody> _cylinder, _hammer;
    float _minCylinderAngle = 0, _maxCylidnerAngle = 0;
};
REGISTER_COMPONENT(Stage120);

}  // namespace vermel
