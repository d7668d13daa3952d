#include <algorithm>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// Under the strand while the middle falls, then in the middle while the strand's neighbours do.
const PlanFor stage121(121, [](const Sight& sight, Intent& intent) {
    if (intent.x && sight.time > 3.2f && sight.time < 4.75f) *intent.x *= -0.15f;
});

const PlanFor stage125(125, [](const Sight& sight, Intent& intent) {
    if (sight.Find("Hat")) intent.x = 2.4f;
});

// The fewer bubbles in a strand's way, the sooner it arrives.
const PlanFor stage142(142, [](const Sight& sight, Intent& intent) {
    for (const Sight::Strand& strand : sight.strands)
        if (!strand.isIn) intent.x = strand.position.x;
});

const PlanFor stage147(147, [side = -1.f](const Sight& sight, Intent& intent) mutable {
    const auto* anchor = sight.Find("Anchor");
    if (anchor && std::abs(anchor->angle) > 25 && std::abs(anchor->angle) < 35 &&
        anchor->angle * std::sin(sight.time * Radians(180) / 1.6f) > 0)
        side = std::ranges::count(sight.strands, false, &Sight::Strand::isIn) % 2 == 1 ? 1 : -1;
    intent.x = 2.65f * side;
});

const PlanFor stage151(151, [](const Sight& sight, Intent& intent) { intent.lift = sight.time > 2.4f ? 2 : 0; });

const PlanFor stage159(159, [](const Sight& sight, Intent& intent) {
    const auto isAboveRim = [&](const Sight::Thing* pearl) { return pearl->position.y > sight.cup.y + 1.5f; };
    if (sight.time < 2 || std::ranges::any_of(sight.FindAll("Pearl"), isAboveRim)) intent.x = 0;
});

// Traced by eye, the outer hoses change sides and the middle one comes back to the middle.
const PlanFor stage164(164, [](const Sight& sight, Intent& intent) {
    const auto* chopsticks = sight.Find("Chopsticks");
    if (chopsticks && !sight.strands.empty() && sight.strands.front().position.y > -2.2f)
        intent.x = -1.1f * chopsticks->position.x;
});

// The strand leaves the first slide away from the chopsticks; a second slide brings it back.
const PlanFor stage169(169, [](const Sight& sight, Intent& intent) {
    const auto* chopsticks = sight.Find("Chopsticks");
    if (!chopsticks || !intent.x) return;
    const float side = std::copysign(1.f, chopsticks->position.x) * (sight.Find("Return") ? 1 : -1);
    // Far enough that the spear, as wide as it shows, comes down clear of the whole cup, the big one too; and no
    // further than under the return's end, rather than after a slowed strand's every bump on the way there.
    const auto* spear = sight.Find("Spear");
    const float clear = std::max((spear ? spear->bounds.Size().x / 2 : 0) + sight.cupWidth / 2 + 0.3f, 1.5f);
    intent.x = side * std::clamp(side * *intent.x, clear, 2.5f);
});

}  // namespace
}  // namespace vermel
