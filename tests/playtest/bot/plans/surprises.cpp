#include <algorithm>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

bool IsRealStrandFalling(const Sight& sight) {
    return std::ranges::any_of(sight.strands,
                               [](const auto& strand) { return strand.isReal && strand.velocity.y < -1; });
}

const PlanFor stage99(99, WaitInTheMiddle);

const PlanFor stage110(110, [](const Sight& sight, Intent& intent) {
    const auto* ball = sight.Find("Ball");
    if (ball && !IsRealStrandFalling(sight)) intent.x = std::clamp(ball->position.x * 2, -1.8f, 1.8f);
});

const PlanFor stage118(118, [](const Sight& sight, Intent& intent) {
    if (!intent.x) intent.x = sight.time < 4.8f ? -1.8f : 1.5f;
});

// Parks the balloon while the urchin is away, since one that bursts on the move flings its strand.
const PlanFor stage128(128, [finger = 0.f, hasBurst = false](const Sight& sight, Intent& intent) mutable {
    hasBurst |= sight.time > 6.5f && IsRealStrandFalling(sight);
    const auto* balloon = sight.Find("Hoop");
    if (hasBurst || !balloon) return;
    if (sight.time > 4 && balloon->position.x < 1.25f) finger -= 0.002f;
    intent.finger = Vec2(finger, 0);
});

const PlanFor stage137(137, [](const Sight& sight, Intent& intent) {
    const auto* pipe = sight.Find("Spout");
    if (pipe && !intent.x) intent.x = std::copysign(1.6f, pipe->position.x);
});

const PlanFor stage143(143, [finger = 0.f](const Sight& sight, Intent& intent) mutable {
    constexpr float TURTLE_TO_CUP = 1.9f;
    // How far a drag pushes the turtle depends on the screen, so ease it there by eye.
    constexpr float EASING = 0.03f;
    if (const auto* turtle = sight.Find("Turtle"))
        finger += EASING * (sight.cup.x - std::copysign(TURTLE_TO_CUP, sight.cup.x) - turtle->position.x);
    intent.finger = Vec2(finger, 0);
});

const PlanFor stage165(165, [](const Sight& sight, Intent& intent) {
    const auto* cap = sight.Find("Cap");
    if (cap && cap->position.y > -1.5f) intent.x = 0;
});

const PlanFor stage216(216, StartFromTheMiddle);

}  // namespace
}  // namespace vermel
