#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// All strands fall in the plunge: the loose one is the one that leaves the row.
const PlanFor stage183(183, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty()) return;
    const auto [low, high] = std::ranges::minmax(sight.strands, {}, [](const auto& each) { return each.position.y; });
    if (high.position.y - low.position.y < 0.2f)
        intent.x = 0;
    else if (low.position.y > -1)
        intent.x = std::copysign(2.2f, low.position.x);
});

const PlanFor stage195(195, [](const Sight& sight, Intent& intent) {
    if (intent.x && sight.strands.front().position.y > 1.5f)
        intent.x = (sight.strands.front().position.x + sight.cup.x) / 2;
});

const PlanFor stage199(199, [](const Sight& sight, Intent& intent) {
    if (std::ranges::none_of(sight.strands, [](const auto& each) { return each.velocity.y < -2; })) intent.x = 0;
});

// The balloon that is next to reach the burrs.
const PlanFor stage212(212, [](const Sight& sight, Intent& intent) {
    const Sight::Strand* next = nullptr;
    for (const auto& strand : sight.strands) {
        if (strand.velocity.y < -0.5f) return;
        if (strand.bounds.max.y < 2.35f && (!next || strand.position.y > next->position.y)) next = &strand;
    }
    if (next) intent.x = next->position.x;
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

// Behind the storm cloud the saucer shows only by its blinking lights: keep pace with them until the strand falls.
const PlanFor stage246(246, [x = std::optional<float>(), speed = 0.f, at = 0.f](const Sight& sight,
                                                                                Intent& intent) mutable {
    if (const auto* lights = sight.Find("Lights")) {
        x = lights->position.x, at = sight.time;
        if (lights->velocity.x != 0) speed = lights->velocity.x;
    }
    const auto isFalling = [](const Sight::Strand& strand) { return !strand.isIn && strand.velocity.y < -1; };
    if (x && std::ranges::none_of(sight.strands, isFalling)) intent.x = *x + speed * (sight.time - at);
});

}  // namespace
}  // namespace vermel
