/*
 * Polls once a physics step until a strand exists, waits a little, then pushes all its bodies
 * upwards and its two ends sideways against each other.
 */
#include "common/fixed_step_wait.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Throws the level's first strand up in a somersault, shortly after it appears.
class StageUdonRotate : public Component {
public:
    void OnStarted() override { Start(Toss()); }

private:
    static constexpr float DELAY = 0.95f;
    static constexpr float FORCE = 1000;

    Routine Toss() {
        Ref<Udon> udon;
        while (!(udon = FindFirst<Udon>())) co_await PhysicsStep();
        co_await FixedStepWait::Wait(DELAY);
        // The strand may have gone during the wait.
        if (!udon) co_return;

        AddForceToEach(udon->Object(), {0, FORCE});
        const auto bodies = udon->Object().GetAllInChildren<Rigidbody>();
        // Opposite forces on the ends cancel out as a push and leave a turn.
        bodies.front()->AddForce({FORCE, 0});
        bodies.back()->AddForce({-FORCE, 0});
    }
};
REGISTER_COMPONENT(StageUdonRotate);

}  // namespace vermel
