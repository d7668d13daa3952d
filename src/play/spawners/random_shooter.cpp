/*
 * Counts down a span while not paused, and at its end throws a copy of a random obstacle or fires
 * a random shooter. `OnCreated` draws which turn is the shooter's and hides the original
 * obstacles. `Shoot` can also be called from outside, and each call uses up a turn without
 * resetting the span.
 */
#include "play/spawners/random_shooter.h"

namespace vermel {

void RandomShooter::Describe(Settings& settings) {
    settings.Require("shootTargets", _shootTargets);
    settings.Add("shootSpan", _shootSpan);
    settings.Require("shooterList", _shooterList);
    settings.AddRange("udonShootNoMin", _udonShootNoMin, "udonShootNoMax", _udonShootNoMax);
}

void RandomShooter::OnCreated() {
    // The extra one makes up for `Shoot` lowering the count before its test: a draw of 2 gives 3,
    // so two obstacles come before the strand.
    _udonShootNo = Random::Range(_udonShootNoMin, _udonShootNoMax) + 1;
    _shootTargetList = _shootTargets->Children();
    for (const auto& obstacle : _shootTargetList) obstacle->SetActive(false);
    _shootLimit = _shootSpan;
}

void RandomShooter::OnFrame() {
    if (_isPausing || (_shootLimit -= Time::Delta()) > 0) return;
    _shootLimit = _shootSpan;
    Shoot();
}

void RandomShooter::Shoot() {
    if (--_udonShootNo == 0) return Random::Pick(_shooterList)->Shot();
    ThrowOneOf(_shootTargetList, _udonShootNo);
}

void RandomShooter::ThrowOneOf(const std::vector<Ref<SceneObject>>& obstacles, int throwsLeft) {
    constexpr float THROW_FORCE = 600;
    constexpr float AIM_HEIGHT = 4;
    const auto obstacle = Instantiate(Random::Pick(obstacles));
    obstacle->SetActive(true);
    // Odd counts throw from the right and even ones from the left. The remainder of a negative odd
    // number is -1, so comparing with 0 keeps the sides alternating after the strand.
    const float side = throwsLeft % 2 != 0 ? 1 : -1;
    obstacle->SetPosition(Random::Range(Vec2(4.5f, -3), Vec2(7, 3)) * Vec2(side, 1));

    const auto body = obstacle->Get<Rigidbody>();
    body->AddForce(THROW_FORCE * Normalized(Vec2(0, AIM_HEIGHT) - obstacle->Position()));
    body->AddTorque(float(Random::Range(-100, 100)));
}

REGISTER_COMPONENT(RandomShooter);

}  // namespace vermel
