#include <algorithm>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// The left cup goes under the left strand.
const PlanFor stage86(86, [](const Sight& sight, Intent& intent) {
    if (sight.strands.size() == 2) intent.x = std::min(sight.strands[0].position.x, sight.strands[1].position.x);
});

void DragTheOtherWay(const Sight&, Intent& intent) {
    intent.gain = -1;
}
const PlanFor stage100(100, DragTheOtherWay);
const PlanFor stage180(180, DragTheOtherWay);

// The hand waits for the blow.
const PlanFor stage120(120, [](const Sight& sight, Intent& intent) { intent.isHandOff = sight.time < 2.1f; });

// The steam hides where the strand slides but for its gaps, which show the way now and then: wait where it leads.
const PlanFor stage134(134, [way = std::string()](const Sight& sight, Intent& intent) mutable {
    if (const auto* shown = sight.Find("Way")) way = shown->name;
    const auto isBelowTheSteam = [](const Sight::Strand& strand) { return !strand.isIn && strand.position.y < -0.6f; };
    if (!way.empty() && std::ranges::none_of(sight.strands, isBelowTheSteam)) intent.x = way == "Way0" ? -1.3f : 1.3f;
});

// The longer the sled's run, the farther the strand flies on past the stump: be on the way there before it does.
const PlanFor stage136(136, [side = 0.f, far = false](const Sight& sight, Intent& intent) mutable {
    if (const auto* sled = sight.Find("Sled"); sled && side == 0)
        side = -std::copysign(1.f, sled->position.x), far = std::abs(sled->position.x) > 2.2f;
    const auto isFlying = [](const Sight::Strand& strand) { return strand.velocity.y < -1; };
    if (side != 0 && std::ranges::none_of(sight.strands, isFlying)) intent.x = side * (far ? 2.7f : 1.9f);
});

const PlanFor stage150(150, [](const Sight& sight, Intent& intent) {
    const auto* dune = sight.Find("Dune");
    if (dune && intent.x && *intent.x * dune->position.x > 0) intent.x = -dune->position.x / 2;
});

// Chasing the bait would only push it off the screen.
const PlanFor stage156(156, [](const Sight& sight, Intent& intent) {
    if (sight.time < 3.55f) intent.x = 0;
});

// Keeps under the place where the slanting tail meets the rim. The kite shows which end is the high one.
const PlanFor stage168(168, [side = 0.f](const Sight& sight, Intent& intent) mutable {
    if (const auto* kite = sight.Find("Kite")) side = std::copysign(1.f, kite->position.x);
    if (sight.strands.empty()) return;
    const float stillAbove = std::clamp((sight.strands.front().bounds.max.y - sight.cup.y) / 4.3f, 0.f, 1.f);
    intent.x = side * std::lerp(0.25f, -2.5f, stillAbove);
});

}  // namespace
}  // namespace vermel
