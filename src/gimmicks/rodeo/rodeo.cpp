/*
 * Drives a platform through one endless routine: a wait, a descent, then pairs of bucks that tilt
 * one way and the other. Motion goes through the rigidbody, one move for each physics step.
 */
#include "common/fixed_step_wait.h"
#include "common/transform_extension.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/rodeo/buck.h"

namespace vermel {

/// A platform that comes down and then bucks ever harder, throwing about whatever lies on it.
class Rodeo : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rodeo", _rodeo);
        settings.Add("moveStep", _moveStep);
        settings.Add("delay", _delay);
        settings.Add("lerpRatio", _lerpRatio);
    }

    // MoveDown covers a distance rather than seeking a height, so it ends at MinLocalY only if the
    // platform starts from here.
    void OnCreated() override { TransformExtension::SetLocalPositionY(_rodeo->Object(), MaxLocalY); }
    void OnStarted() override { Start(Ride()); }

private:
    static constexpr float MaxLocalY = 2.7f;
    static constexpr float MinLocalY = 1.7f;
    static constexpr float MinRotation = -5;
    static constexpr float MaxRotation = 10;

    Routine Ride() {
        co_await FixedStepWait::Wait(_delay);
        co_await MoveDown();
        co_await FixedStepWait::Wait(0.4f);
        for (float size = 0;;) {
            // With a lerpRatio of 0.1 the first pair rises 0.1 and tilts to 1 and then -0.5
            // degrees. Size is capped at 1, where a pair rises a full unit and tilts to 10 and -5.
            size = std::min(1.f, size + _lerpRatio);
            const float maxY = Lerp(MinLocalY, MaxLocalY, size);
            co_await Rotate(MinLocalY, maxY, MaxRotation * size);
            co_await Rotate(MinLocalY, maxY, MinRotation * size);
        }
    }

    Routine MoveDown() {
        const Vec2 base = _rodeo->Position();
        for (int i = 1, steps = 3 * _moveStep; i <= steps; ++i) {
            _rodeo->MovePosition(base - Vec2(0, (MaxLocalY - MinLocalY) * float(i) / float(steps)));
            co_await PhysicsStep();
        }
    }

    Routine Rotate(float minY, float maxY, float rotation) {
        // The base is read anew for each buck. That does not add up to a drift, because Buck ends
        // on a lift of 0 and waits a step before the next one reads it.
        return Buck(maxY - minY, rotation, _moveStep, [this, base = _rodeo->Position()](float lift, float angle) {
            _rodeo->MovePosition(base + Vec2(0, lift));
            _rodeo->MoveRotation(angle);
        });
    }

    Ref<Rigidbody> _rodeo;
    int _moveStep = 20;  // Physics steps of half a buck.
    float _delay = 1;
    float _lerpRatio = 0.1f;  // What each pair of bucks gains, as a part of the full size.
};
REGISTER_COMPONENT(Rodeo);

}  // namespace vermel
