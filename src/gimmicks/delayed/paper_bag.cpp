/*
 * Counts drops and moves through five looks at fixed totals. Reaching the last look removes the
 * bottom, switches the delete line off and wakes the spawner, which were set the other way round
 * at creation.
 */
#include "gimmicks/lines/delete_udon_line.h"

namespace vermel {

/// Soaks up the drops of a particle system named "WaterFall", look by look, until its bottom gives way.
class PaperBag : public Component {
public:
    // The values double as indices into _states, which therefore needs five entries in this order;
    // at() throws if one is missing.
    enum class EPaperBag { One, Two, Three, Four, Five };

    void Describe(Settings& settings) override {
        settings.Require("states", _states);
        settings.Add("waterPerLevel", _waterPerLevel);
        settings.Require("boxBottom", _boxBottom);
        settings.Add("deleteUdonLine", _deleteUdonLine);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnCreated() override {
        UpdateState();
        SetOpen(false);
    }

    void OnParticleCollision(SceneObject& other) override {
        if (other.Name() != "WaterFall") return;
        const int next = int(State) + 1;
        // With 20 drops a level, the looks change at the 20th, 40th, 60th and 80th drop. An exact
        // match is enough since the count grows by one, and at Five it changes nothing more.
        if (++_currentWater != next * _waterPerLevel || State == EPaperBag::Five) return;
        State = EPaperBag(next);
        UpdateState();
        if (State != EPaperBag::Five) return;
        _boxBottom->SetActive(false);
        SetOpen(true);
    }

    EPaperBag State = EPaperBag::One;

private:
    void UpdateState() {
        for (const auto& look : _states) look->SetActive(false);
        _states.at(std::size_t(State))->SetActive(true);
    }

    void SetOpen(bool isOpen) {
        // The line is optional, unlike the spawner.
        if (_deleteUdonLine) _deleteUdonLine->Object().SetActive(!isOpen);
        _udonSpawn->Object().SetActive(isOpen);
    }

    std::vector<Ref<SceneObject>> _states;
    int _waterPerLevel = 20;
    Ref<SceneObject> _boxBottom;
    Ref<DeleteUdonLine> _deleteUdonLine;
    Ref<UdonSpawn> _udonSpawn;
    int _currentWater = 0;
};
REGISTER_COMPONENT(PaperBag);

}  // namespace vermel
