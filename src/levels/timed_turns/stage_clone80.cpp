/*
 * Turns the bar frame by frame while a countdown runs, then hands the strand over to physics in a
 * single throw. OnStarted draws the sense of the spin and the countdown, and sets the flag without
 * which OnFrame does nothing. Fling clears that flag, which stops the bar as well.
 */
#include "engine/core/time.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Spins a bar that carries a strand, and after a while flings the strand off as the bar comes upright.
class StageClone80 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("bar", _bar);
        settings.Require("udon", _udon);
        settings.Require("maxVelocity", _maxVelocity);
    }

    void OnStarted() override {
        _udon->SetGoalTipNum(TIPS);
        _factor = Random::Coin() ? 1 : -1;
        _timeToForce = float(Random::Range(4, 6));
        _shouldCheck = true;
    }

    void OnFrame() override {
        if (!_shouldCheck) return;
        // Gains speed evenly and is capped: with a maximum of 180, half a second gives 45.
        _currentVelocity = std::min(_currentVelocity + Time::Delta() * _maxVelocity / SPIN_UP_SECONDS, _maxVelocity);
        _bar->Turn(_currentVelocity * _factor * Time::Delta());
        _timeToForce -= Time::Delta();
        // A countdown that has run out is not enough. The bar goes on turning until it is within
        // 40 degrees of upright on either side.
        if (_timeToForce <= 0 && std::abs(DeltaAngle(0, _bar->Angle())) < RELEASE_DEGREES) Fling();
    }

private:
    static constexpr int TIPS = 14;
    static constexpr float SPIN_UP_SECONDS = 2;
    static constexpr float RELEASE_DEGREES = 40;

    void Fling() {
        _shouldCheck = false;
        const auto sideways = float(Random::Range(300, 700));
        const auto upwards = float(Random::Range(500, 700));
        for (const auto& body : _udon->Object().GetAllInChildren<Rigidbody>()) {
            body->SetType(BodyType::Dynamic);
            // Drops whatever speed the body had, so that the throw comes from the force alone. The
            // force was drawn once for the whole strand, and its sideways part has the opposite
            // sign to _factor.
            body->SetVelocity({0, 0});
            body->AddForce({-_factor * sideways, upwards});
        }
    }

    Ref<SceneObject> _bar;
    Ref<Udon> _udon;
    float _maxVelocity = 0;  // Degrees a second.
    float _currentVelocity = 0;
    float _factor = 1;
    float _timeToForce = 0;
    bool _shouldCheck = false;
};
REGISTER_COMPONENT(StageClone80);

}  // namespace vermel
