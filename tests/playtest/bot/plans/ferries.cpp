#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// All strands fall in the plunge: the loose one is the one that leaves the row.
const PlanFor stage183(183, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty()) return;
    const auto [low, high] = std::ranges::minmax(sight.strands, {}, [](const auto& each) { return each.position.y; });
    if (high.position.y - low.position.y < 0.2f) intent.x = 0;
    else if (low.position.y > -1) intent.x = std::copysign(1.9f, low.position.x);
});

const PlanFor stage232(232, [](const Sight& sight, Intent& intent) {
    if (const auto* call = sight.Find("Ringing")) intent.x = call->position.x;
});

const PlanFor stage236(236, [](const Sight& sight, Intent& intent) {
    if (const auto* roll = sight.Find("FatRoll"); roll && !intent.x) intent.x = roll->position.x;
});

// Keeps an eye on the hat that the strand went into.
const PlanFor stage250(250, [hat = Identity()](const Sight& sight, Intent& intent) mutable {
    for (const auto* each : sight.FindAll("TopHat")) {
        if (!sight.strands.empty() && std::abs(sight.strands.front().position.x - each->position.x) < 1) hat = each->id;
        if (each->id == hat && !intent.x) intent.x = each->position.x;
    }
});

}  // namespace
}  // namespace vermel
