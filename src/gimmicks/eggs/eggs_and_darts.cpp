/*
 * Runs an egg-throwing stage in which bursts release strands. One routine throws eggs in pairs
 * while another waits out the decoy time, and a separate component shoots darts upwards. A burst
 * reaches the manager through BigEggBreak::OnEggBreak, and the manager marks the shooter as fake
 * or real before the shooter handles the same event.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "gimmicks/eggs/big_egg.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {
namespace {

// The original serves as a template and is left unchanged. The copy is posed and activated before
// it is pushed, and one without a body is simply placed.
Ref<SceneObject> Launch(Ref<SceneObject> original, const SceneObject& from, Vec2 force) {
    const auto copy = Instantiate(original);
    copy->SetPose(from.Position(), from.Angle());
    copy->SetActive(true);
    if (const auto body = copy->Get<Rigidbody>()) body->AddForce(force);
    return copy;
}

}  // namespace

/// Throws pairs of eggs at each other. They hold decoys, but for the first that bursts once the time is up.
class BigEggManager : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("leftBigEgg", LeftBigEgg);
        settings.Require("rightBigEgg", RightBigEgg);
        settings.Require("udonShooterEvent", UdonShooterEvent);
        settings.Require("dartManager", DartManager);
    }

    /// It has to hear of a burst before the shooter does.
    RunOrder Order() const override { return RunOrder::Early; }
    // Listens only while enabled. The event is static, so a handler left behind would outlast this
    // object.
    void OnEnabled() override { BigEggBreak::OnEggBreak.Add(this, &BigEggManager::TimeUpSpawnRealUdon); }
    void OnDisabled() override { BigEggBreak::OnEggBreak.Remove(this); }

    void OnStarted() override {
        Start(RunOutTime());
        Start(ThrowEggs());
    }

    void TimeUpSpawnRealUdon(Vec2 /*pos*/) {
        // Reading the flag also clears it. Bursts at 5 and 12 seconds find it false and are fake,
        // one at 21 is real, and a later one is fake again.
        const bool isReal = std::exchange(canSpawnRealUdon, false);
        UdonShooterEvent->SetIsFake(!isReal);
        // With the real strand on its way, no more darts are needed.
        if (isReal) DartManager->SetActive(false);
    }

    Ref<SceneObject> LeftBigEgg;
    Ref<SceneObject> RightBigEgg;
    Ref<UdonShooter> UdonShooterEvent;
    Ref<SceneObject> DartManager;
    bool canSpawnRealUdon = false;

private:
    static constexpr float DECOY_SECONDS = 20;
    static constexpr Vec2 THROW{170, 0};

    Routine RunOutTime() {
        co_await FixedStepWait::Wait(DECOY_SECONDS);
        // Only arms the next burst; nothing is released until an egg is hit.
        canSpawnRealUdon = true;
    }

    Routine ThrowEggs() {
        while (true) {
            // Each original also marks its own launching place. The forces are equal and opposite,
            // so the two eggs of a pair fly towards each other.
            Launch(LeftBigEgg, *LeftBigEgg, THROW);
            Launch(RightBigEgg, *RightBigEgg, -THROW);
            co_await FixedStepWait::Wait(Random::Range(0.6f, 1.5f));
        }
    }
};
REGISTER_COMPONENT(BigEggManager);

/// Fires darts straight up, for as long as it is active.
class DartManager : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("dart", Dart); }
    void OnStarted() override { Start(Fire()); }

    Ref<SceneObject> Dart;

private:
    static constexpr Vec2 PUSH{0, 500};
    static constexpr float DART_SCALE = 0.3f;
    static constexpr float INTERVAL = 0.7f;

    Routine Fire() {
        while (true) {
            // Scales the copy that Launch returns, so the template keeps its size.
            Launch(Dart, Object(), PUSH)->SetLocalScale(DART_SCALE);
            co_await FixedStepWait::Wait(INTERVAL);
        }
    }
};
REGISTER_COMPONENT(DartManager);

/// A dart, which ends at a game-over line.
class Dart : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Removes darts that have left the play area, which would otherwise pile up as one is
        // fired every 0.7 seconds.
        if (other.Object().HasTag(TagName::GAME_OVER_LINE)) Destroy(Object());
    }
};
REGISTER_COMPONENT(Dart);

}  // namespace vermel
