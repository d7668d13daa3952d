/*
 * Keeps rods jumping on their ropes until one is broken. Each RodController kicks its body in an
 * endless routine; RodManager hands the tip number to the strands it finds under the rods, waits 8
 * to 10 seconds and calls Break() on a random rod. The others go on dancing.
 */
#include "common/fixed_step_wait.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"

namespace vermel {

/// A rod on a rope that is kicked up and down until it breaks.
class RodController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rope", Rope);
        settings.AddRange("forceMin", forceMin, "forceMax", forceMax);
    }

    void OnStarted() override {
        RodBody = Get<Rigidbody>();
        Start(Dance());
    }

    Routine Dance() {
        for (;; UpSide = !UpSide) {
            const auto force = float(Random::Range(forceMin, forceMax));
            // Clearing the speed first keeps the kicks from adding up. UpSide starts false and
            // flips after each wait, so the first kick goes down.
            RodBody->SetVelocity({});
            RodBody->AddForce({0, UpSide ? force : -force});
            co_await FixedStepWait::Wait(Random::Range(0.4f, 0.5f));
        }
    }

    void Break() {
        // Stopping the routine comes first, or the next kick would still throw the broken rod
        // about. RodBody is set in OnStarted(), so Break() must come after it.
        StopAllRoutines();
        RodBody->SetVelocity({});
        RodBody->SetGravityScale(BROKEN_GRAVITY);
        Rope->SetActive(false);
        Destroy(Object().GetInChildren<DistanceJoint>());
    }

private:
    static constexpr float BROKEN_GRAVITY = 0.8f;

    Ref<SceneObject> Rope;
    int forceMin = 80000;
    int forceMax = 90000;
    Ref<Rigidbody> RodBody;
    bool UpSide = false;
};
REGISTER_COMPONENT(RodController);

/// Breaks one of the dancing rods after a while.
class RodManager : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("goalTipNum", goalTipNum);
        settings.Require("rods", Rods);
    }

    void OnStarted() override {
        for (const auto& rod : Rods)
            if (const auto strand = rod->Object().GetInChildren<Udon>()) strand->SetGoalTipNum(goalTipNum);
        Start(BreakOne());
    }

private:
    Routine BreakOne() {
        co_await FixedStepWait::Wait(Random::Range(8.f, 10.f));
        Random::Pick(Rods)->Break();
    }

    int goalTipNum = 14;
    std::vector<Ref<RodController>> Rods;
};
REGISTER_COMPONENT(RodManager);

}  // namespace vermel
