/*
 * Waits for the first tip, by contact or by trigger, then switches its own box collider off and
 * starts a routine that has no end of its own. The routine moves the box through physics, one
 * fixed step at a time.
 */
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Once a tip has touched its area, turns a box a quarter at a time, with a rest after each turn.
class StageBoardBox : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("boardBox", _boardBox); }
    void OnContactEnter(const Contact& contact) override { OnTriggerEnter(contact.other); }

    void OnTriggerEnter(Collider& other) override {
        // The name is tested first, so other objects do not use up the one start.
        if (!other.Object().NameContains("Tip") || std::exchange(_shouldRotate, true)) return;
        Get<BoxCollider>()->SetEnabled(false);
        Start(ActiveRotate(0));
    }

    Routine ActiveRotate(float duration) {
        co_await FixedStepWait::Wait(duration);
        for (float angle = _boardBox->Angle();;) {
            // The angle is clamped to the quarter and carried on without wrapping: 0, 90, 180 and
            // so on past 360. At a fixed step of 0.02 it gains 2 degrees a step, so a turn takes
            // 45 steps.
            for (const float stopRotation = angle + rotation_step; angle < stopRotation;) {
                angle = std::min(angle + ANGULAR_VELOCITY * Time::FixedStep(), stopRotation);
                _boardBox->MoveRotation(angle);
                co_await PhysicsStep();
            }
            for (float rest = Random::Range(1.5f, 2.5f); rest > 0; rest -= Time::FixedStep()) {
                _boardBox->MoveRotation(angle);
                co_await PhysicsStep();
            }
        }
    }

private:
    static constexpr float rotation_step = 90;
    static constexpr float ANGULAR_VELOCITY = 100;

    Ref<Rigidbody> _boardBox;
    bool _shouldRotate = false;
};
REGISTER_COMPONENT(StageBoardBox);

}  // namespace vermel
