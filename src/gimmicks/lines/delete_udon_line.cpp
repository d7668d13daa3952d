/*
 * Removes strands as they cross a line, sparing one by a number drawn at creation. Both kinds
 * count strands rather than touches, since several parts of a strand can set the trigger off. The
 * first kind deletes, and counts down to the spared strand; the second deactivates, and counts up
 * through a list of the strands met.
 */
#include "gimmicks/lines/delete_udon_line.h"

#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "play/strand/udon.h"

namespace vermel {

void DeleteUdonLine::Describe(Settings& settings) {
    settings.AddRange("notDeleteNoMin", _notDeleteNoMin, "notDeleteNoMax", _notDeleteNoMax);
    settings.Add("endlessUdonSpawn", _endlessUdonSpawn);
    settings.Add("isSpawnTanuki", _isSpawnTanuki);
    settings.Add("tanuki", _tanuki);
    settings.Add("smoke", _smoke);
}

void DeleteUdonLine::OnCreated() {
    _notDeleteNo = Random::Range(_notDeleteNoMin, _notDeleteNoMax);
    if (_endlessUdonSpawn) _endlessUdonSpawn->SetUdonNum(_notDeleteNo);
    if (!_tanuki) return;
    _tanuki->SetActive(false);
    _smoke->SetActive(false);
}

void DeleteUdonLine::OnTriggerEnter(Collider& other) {
    const auto strand = Udon::Of(other);
    // With a draw of 3, two strands are deleted, taking it to 2 and then 1; the third meets this
    // test and passes, as do later ones.
    if (!strand || _notDeleteNo == 1) return;

    if (!strand->IsDeleted()) {
        strand->SetIsDeleted(true);
        --_notDeleteNo;
        if (_isSpawnTanuki)
            for (const auto& shown : {_tanuki, _smoke}) ShowCopyAt(shown, other.Object().Position());
    }
    strand->Delete();
}

REGISTER_COMPONENT(DeleteUdonLine);

/// Hides the strands that cross it behind puffs of smoke, as long as the puffs last, and spares one: never the first.
class DeleteUdonLineWithSmoke : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("quantity", Quantity);
        settings.Add("smoke", Smoke);
    }

    void OnCreated() override { _notDeleteNo = Random::Range(1, std::max(Quantity, 1)); }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = Udon::Of(other);
        if (!strand || std::ranges::count(_collided, strand) > 0) return;

        // The list's size is the number of strands met before this one: with a draw of 2 the third
        // is spared, and uses up no puff.
        if (std::ssize(_collided) != _notDeleteNo && _idx < Smoke.size() && Smoke[_idx]) {
            ShowAt(*Smoke[_idx++], other.Object().Position());
            strand->Object().SetActive(false);
        }
        // A spared strand is listed too, so that its next part isn't taken for a new strand.
        _collided.push_back(strand);
    }

private:
    int Quantity = 0;
    std::vector<Ref<SceneObject>> Smoke;
    std::size_t _idx = 0;
    int _notDeleteNo = 0;
    std::vector<Ref<Udon>> _collided;
};
REGISTER_COMPONENT(DeleteUdonLineWithSmoke);

}  // namespace vermel
