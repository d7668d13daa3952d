/*
 * Chains two timed routines with a trigger between them. The first switches on one spawner and
 * marks the strand that it finds as fake. The second, started by the first tip to reach the
 * trigger, swaps that spawner for _showUdon and the second spawner. Neither spawner is switched
 * off at the start, so the scene has to keep both inactive until their turn.
 */
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"

namespace vermel {

/// Sends a strand by phone: one that only looks real vanishes at this object's trigger, and another spawner takes over.
class StagePHone : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawn1", _udonSpawn1);
        settings.Require("udonSpawn2", _udonSpawn2);
        settings.Require("showUdon", _showUdon);
    }

    void OnStarted() override {
        _shouldActive = true;
        _showUdon->SetActive(false);
        Start(StartGame());
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldActive || !other.Object().NameContains("Tip")) return;
        // Cleared here and not in the routine, so that further tips arriving during its quarter of
        // a second's wait cannot start the swap again.
        _shouldActive = false;
        Start(ActiveUdon2());
    }

private:
    Routine StartGame() {
        co_await Seconds(Random::Range(1.f, 2.f));
        _udonSpawn1->Object().SetActive(true);
        co_await Seconds(0.1f);
        if (const auto strand = FindFirst<Udon>()) strand->SetIsFake(true);
    }

    Routine ActiveUdon2() {
        co_await Seconds(0.25f);
        _udonSpawn1->Object().SetActive(false);
        _showUdon->SetActive(true);
        _udonSpawn2->Object().SetActive(true);
    }

    Ref<UdonSpawn> _udonSpawn1;
    Ref<UdonSpawn> _udonSpawn2;
    Ref<SceneObject> _showUdon;
    bool _shouldActive = false;
};
REGISTER_COMPONENT(StagePHone);

}  // namespace vermel
