/*
 * Spawns a random number of strands and sorts them at a trigger line by name alone. `NGUdonSpawn`
 * names each strand before it raises `SpawnUdon`, so listeners can already go by the name.
 * `NgDeleteUdon` deletes a fake strand that enters; at the real one it disables the spawners and
 * deletes the fakes that are left.
 */
#include "play/spawners/ng_udon_spawn.h"

#include "engine/physics/collider.h"
#include "play/strand/udon.h"

namespace vermel {

void NGUdonSpawn::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.AddRange("minUdonRandom", _minUdonRandom, "maxUdonRandom", _maxUdonRandom);
    settings.Add("shouldCreateRealUdon", _shouldCreateRealUdon);
}

void NGUdonSpawn::OnStarted() {
    _udonsQuantity = Random::Range(_minUdonRandom, _maxUdonRandom);
    // Places count from 0, so the lowest draw, 2, means the third strand.
    _targetRealUdon = Random::Range(2, _udonsQuantity);
}

void NGUdonSpawn::CountDownSpawn() {
    // Zero still makes a strand: a quantity of 3 gives four, at 3, 2, 1 and 0, and the count then
    // stops at -1.
    if (_udonsQuantity < 0 || !HasDelayRunOut()) return;
    --_udonsQuantity;
    const auto strand = CreateUdon();
    // Compares the place before it is stepped. With `_shouldCreateRealUdon` off, the strand at the
    // target place is named as a fake too.
    strand->SetName(_currentUdon++ == _targetRealUdon && _shouldCreateRealUdon ? REAL_NAME : FAKE_NAME);
    SpawnUdon.Raise(strand);
    RedrawDelay();
}

REGISTER_COMPONENT(NGUdonSpawn);

/// A line that turns the strands named "FakeUdon" to smoke, a puff for each tip that enters. When the real one touches
/// it, the others stop coming.
class NgDeleteUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("smoke", _smoke);
        settings.Add("shouldCreateSmoke", _shouldCreateSmoke);
    }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = Udon::Of(other);
        if (!strand) return;

        if (strand->Object().NameContains(NGUdonSpawn::FAKE_NAME)) {
            strand->Delete();
            if (_shouldCreateSmoke && _smoke) InstantiateAt(_smoke, other.Object().Position())->SetActive(true);
        } else if (strand->Object().NameContains(NGUdonSpawn::REAL_NAME)) {
            for (const auto& spawner : FindAll<NGUdonSpawn>()) spawner->SetEnabled(false);
            for (const auto& udon : FindAll<Udon>())
                if (udon->Object().NameContains(NGUdonSpawn::FAKE_NAME)) udon->Delete();
        }
    }

private:
    Ref<SceneObject> _smoke;
    bool _shouldCreateSmoke = true;
};
REGISTER_COMPONENT(NgDeleteUdon);

}  // namespace vermel
