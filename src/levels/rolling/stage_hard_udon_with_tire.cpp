/*
 * Builds the tyres at the start, then a coroutine activates them one by one from the back of the
 * list. The strand is tied to a list index and not to a time, so more spawn points make it appear
 * later. The trigger works apart from this and pushes a tyre on each entry.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Rolls in a tyre a second, and the strand with one of the last ten. This object's trigger spins tyres back.
class StageHardUdonWithTire : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("tirePrefaps", _tirePrefaps);
        settings.Require("listSpawnPoints", _listSpawnPoints);
        settings.Require("udon", _udon);
    }

    void OnStarted() override {
        _tirePrefaps->SetActive(false);
        _udon->SetActive(false);
        // The points are the inner loop, so with points A and B the list runs A B A B, and the
        // release from the back alternates between them.
        for (int pass = 0; pass < TIRES_PER_POINT; ++pass)
            for (const auto& point : _listSpawnPoints)
                _listTire.push_back(InstantiateAt(_tirePrefaps, point->Position(), Object()));
        Start(SpawnTire());
    }

    void OnTriggerEnter(Collider& other) override {
        const auto body = other.Get<Rigidbody>();
        if (body && other.Object().NameContains("tire")) body->AddTorque(RETURN_TORQUE);
    }

private:
    static constexpr int TIRES_PER_POINT = 15;
    static constexpr float LAUNCH_TORQUE = -1000;
    static constexpr float RETURN_TORQUE = 1800;

    Routine SpawnTire() {
        co_await Seconds(0.25f);
        // Draws 5 to 9, as the upper bound is left out. One point already gives indices 0 to 14,
        // so the index exists; with two points, index 9 comes after 20 other tyres.
        const int mockSpawn = Random::Range(5, 10);
        for (int quantity = int(_listTire.size()) - 1; quantity >= 0; --quantity) {
            _listTire[quantity]->SetActive(true);
            _listTire[quantity]->Get<Rigidbody>()->AddTorque(LAUNCH_TORQUE);
            if (quantity == mockSpawn) _udon->SetActive(true);
            co_await Seconds(1);
        }
    }

    Ref<SceneObject> _tirePrefaps;
    std::vector<Ref<SceneObject>> _listSpawnPoints;
    Ref<SceneObject> _udon;
    std::vector<Ref<SceneObject>> _listTire;
};
REGISTER_COMPONENT(StageHardUdonWithTire);

}  // namespace vermel
