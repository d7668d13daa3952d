/*
 * Runs the hammer through one fixed-step routine while a single spawner at a time is active.
 * OnCreated puts the spawners out of play and cocks the hammer at -90, the angle that the first
 * sweep takes for granted. Plan then alternates WaitAndHop with Sweep, changing spawners before
 * each swing but the last of the long version.
 */
#include "common/fixed_step_wait.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/forces/change_udon_force.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A hammer that hops, then swings a quarter turn at the strand of the next spawner, two or three times.
class Stage118 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("hammer", _hammer);
        settings.Require("udonSpawnArray", _udonSpawnArray);
        settings.Require("udonSpawnLeft", _udonSpawnLeft);
    }

    void OnCreated() override {
        for (const auto& spawner : _udonSpawnArray) spawner->Object().SetActive(false);
        _udonSpawnLeft->Object().SetActive(false);
        _hammer->Object().SetAngle(-90);
    }

    void OnStarted() override { Start(Plan()); }

private:
    static constexpr Vec2 REST{0, 3.5f};
    static constexpr Vec2 HOP_TOP{0, 3.7f};
    // 18 steps of 5 degrees make the quarter turn, so neither number can change alone.
    static constexpr int SWEEP_STEPS = 18;
    static constexpr float SWEEP_STEP_DEGREES = 5;
    static constexpr float LAST_SWEEP_STEP_DROP = 0.2f;
    static constexpr float SOFTENING = 0.94f;

    Routine Plan() {
        Spawner(0).SetActive(true);
        co_await WaitAndHop();

        Spawner(0).SetActive(false);
        Spawner(1).SetActive(true);
        co_await Sweep(-90);
        const bool isShort = Random::Range(0, 2) == 0;
        co_await WaitAndHop();

        // The short version ends with this swing, from the left spawner. Index 2 is looked up in
        // the long one alone, where at() throws if the array has fewer than three.
        Spawner(1).SetActive(false);
        (isShort ? _udonSpawnLeft->Object() : Spawner(2)).SetActive(true);
        if (isShort) Soften();
        co_await Sweep(0);
        if (isShort) co_return;

        co_await WaitAndHop();
        Soften();
        co_await Sweep(90, LAST_SWEEP_STEP_DROP);
    }

    Routine WaitAndHop() {
        co_await FixedStepWait::Wait(1);
        _hammer->MovePosition(HOP_TOP);
        co_await FixedStepWait::Wait(0.2f);
        _hammer->MovePosition(REST);
        co_await FixedStepWait::Wait(0.2f);
    }

    // Angles are reckoned from the argument, not from the hammer, so each call must start where
    // the one before ended: -90, 0, then 90. With a drop of 0.2, step 18 puts the hammer at y =
    // 3.5 - 3.6 = -0.1.
    Routine Sweep(float from, float dropPerStep = 0) {
        for (int step = 1; step <= SWEEP_STEPS; ++step) {
            _hammer->MoveRotation(from + SWEEP_STEP_DEGREES * float(step));
            _hammer->MovePosition(REST - Vec2(0, dropPerStep * float(step)));
            co_await PhysicsStep();
        }
    }

    void Soften() { _hammer->Object().Add<ChangeUdonForce>()->ChangeRatio(SOFTENING); }
    SceneObject& Spawner(int index) const { return _udonSpawnArray.at(index)->Object(); }

    Ref<Rigidbody> _hammer;
    std::vector<Ref<UdonSpawn>> _udonSpawnArray;
    Ref<UdonSpawn> _udonSpawnLeft;
};
REGISTER_COMPONENT(Stage118);

}  // namespace vermel
