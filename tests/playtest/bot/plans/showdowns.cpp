#include <utility>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

bool IsAnyFalling(const Sight& sight) {
    return std::ranges::any_of(sight.strands,
                               [](const auto& strand) { return strand.isReal && strand.velocity.y < -1; });
}

// Keeps under the flower for as long as it spins.
const PlanFor stage176(176, [angle = 0.f](const Sight& sight, Intent& intent) mutable {
    const auto* flower = sight.Find("Flower");
    if (std::exchange(angle, flower->angle) != flower->angle || (sight.strands.size() > 1 && !IsAnyFalling(sight)))
        intent.x = flower->position.x;
});

const PlanFor stage182(182, [](const Sight& sight, Intent& intent) {
    const auto sights = sight.FindAll("Crosshair");
    for (const auto& strand : sight.strands)
        if (std::ranges::none_of(sights,
                                 [&](auto* one) { return std::abs(one->position.x - strand.position.x) < 0.6f; }))
            intent.x = strand.position.x;
});

// Keeps still until the target is about to pass under the decoy.
const PlanFor stage190(190, [movesUntil = 0.f](const Sight& sight, Intent& intent) mutable {
    const auto* target = sight.Find("Target");
    const float ahead = target->position.x + target->velocity.x * 0.75f;
    if (std::abs(ahead - sight.Find("Cloud")->position.x) < 0.2f) movesUntil = sight.time + 0.6f;
    if (sight.time > movesUntil && !IsAnyFalling(sight)) intent.x.reset();
});

const PlanFor stage231(231, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty()) intent.x = -1.8f;
});

// Mines would pile up on a level roof, so it is kept sloping.
const PlanFor stage259(259, [](const Sight& sight, Intent& intent) {
    const float turnLeft = DeltaAngle(sight.Find("Protect")->angle, 160);
    if (sight.strands.empty()) intent.x = sight.Find("Mine") ? sight.cup.x + turnLeft / 60 : 0;
});

}  // namespace
}  // namespace vermel
