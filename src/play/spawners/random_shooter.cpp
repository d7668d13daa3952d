#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// Lobs obstacles in from alternate sides. One of its throws, drawn at the start, is a shooter's strand instead.
class RandomShooter : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("shootTargets", _shootTargets);
        settings.Add("shootSpan", _shootSpan);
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

    void Shoot() {
        if (_udonShootNo-- == 1) {
            Random::Pick(_shooterList)->Shot();
            return;
        }
        const auto obstacle = Instantiate(Random::Pick(_shootTargetList));
        obstacle->SetActive(true);
        const float side = _udonShootNo % 2 != 0 ? 1 : -1;
        obstacle->SetPosition(Random::Range(Vec2(4.5f, -3), Vec2(7, 3)) * Vec2(side, 1));

        const auto body = obstacle->Get<Rigidbody>();
        body->AddForce(THROW_FORCE * Normalized(Vec2(0, AIM_HEIGHT) - obstacle->Position()));
        body->AddTorque(float(Random::Range(-100, 100)));
    }

private:
    static constexpr float THROW_FORCE = 600;
    static constexpr float AIM_HEIGHT = 4;

    Ref<SceneObject> _shootTargets;
    std::vector<Ref<SceneObject>> _shootTargetList;
    float _shootSpan = 1;
    float _shootLimit = 0;
    std::vector<Ref<UdonShooter>> _shooterList;
    int _udonShootNoMin = 0;
    int _udonShootNoMax = 0;
    int _udonShootNo = 0;
};
REGISTER_COMPONENT(RandomShooter);

}  // namespace vermel
