#include "levels/counted_shots/toss.h"
#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// Drops obstacles down three columns on a steady beat. On one beat a shooter fires the strand instead.
class Stage75 : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("shootTargets", _shootTargets);
        settings.Require("shootSpan", _shootSpan);
        settings.Require("shooterList", _shooterList);
        settings.AddRange("udonShootNoMin", _udonShootNoMin, "udonShootNoMax", _udonShootNoMax);
    }

    void OnCreated() override {
        _udonShootNo = Random::Range(_udonShootNoMin, _udonShootNoMax) + 1;
        _shootTargetList = _shootTargets->Children();
        for (const auto& obstacle : _shootTargetList) obstacle->SetActive(false);
        _shootLimit = _shootSpan;
    }

    void OnFrame() override {
        if (_isPausing || (_shootLimit -= Time::Delta()) > 0) return;
        _shootLimit = _shootSpan;
        Shoot();
    }

private:
    static constexpr float OUTER_COLUMN = 2.6f;
    static constexpr float DROP_HEIGHT = 10;

    void Shoot() {
        if (--_udonShootNo == 0) return Random::Pick(_shooterList)->Shot();
        // The count is negative after the strand, which keeps the middle column clear from then on.
        const int column = _udonShootNo % 3;
        const float x = column == 0 ? -OUTER_COLUMN : column == 1 ? 0 : OUTER_COLUMN;
        TossOneOf(_shootTargetList, {x, DROP_HEIGHT}, {0, 1}, 100, 100);
    }

    Ref<SceneObject> _shootTargets;
    std::vector<Ref<SceneObject>> _shootTargetList;
    float _shootSpan = 0;
    float _shootLimit = 0;
    std::vector<Ref<UdonShooter>> _shooterList;
    int _udonShootNoMin = 0;
    int _udonShootNoMax = 0;
    int _udonShootNo = 0;
};
REGISTER_COMPONENT(Stage75);

}  // namespace vermel
