#include "engine/core/component.h"

namespace vermel {

/// Shows two spawners over two cups, then takes away one spawner and the cup under the other.
class VermelRemoveController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawn", UdonSpawn);
        settings.Require("cylinder", Cylinder);
        settings.AddRange("min", Min, "max", Max);
    }

    void OnStarted() override {
        _idx = Random::Range(0, 2);
        Start(CreateUdon());
    }

    std::vector<Ref<SceneObject>> UdonSpawn;
    std::vector<Ref<SceneObject>> Cylinder;
    float Min = 0, Max = 0;  // Seconds from the showing to the removal.

private:
    Routine CreateUdon() {
        co_await Seconds(Random::Range(2.f, 3.f));
        for (const auto& spawner : UdonSpawn) spawner->SetActive(true);
        co_await Remove();
    }

    Routine Remove() {
        co_await Seconds(Random::Range(Min, Max));
        UdonSpawn.at(_idx)->SetActive(false);
        Cylinder.at(1 - _idx)->SetActive(false);
    }

    int _idx = 0;
};
REGISTER_COMPONENT(VermelRemoveController);

}  // namespace vermel
