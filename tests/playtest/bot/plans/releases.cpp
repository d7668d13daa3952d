#include <algorithm>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

constexpr float DUCKED = -1;

/// Stays at a place until the strand has come down to a height, since before that its flight says nothing.
void WaitAt(float x, float height, const Sight& sight, Intent& intent) {
    const auto isLow = [&](const Sight::Strand& strand) {
        return strand.isReal && !strand.isIn && strand.position.y < height;
    };
    if (std::ranges::none_of(sight.strands, isLow)) intent.x = x;
}

const PlanFor stage97(97, [](const Sight& sight, Intent& intent) {
    if (sight.time < 2) intent.lift = DUCKED;
    if (sight.time < 1) intent.x = 0;
});

const PlanFor stage105(105, WaitInTheMiddle);

const PlanFor stage138(138, [](const Sight&, Intent& intent) { intent.gain = -1; });

const PlanFor stage144(144, [](const Sight&, Intent& intent) { intent.lift = DUCKED; });

// The lowest belt is the shortest ride. Wait just beyond its end.
const PlanFor stage153(153, [](const Sight& sight, Intent& intent) {
    const Sight::Strand* next = nullptr;
    for (const Sight::Strand& strand : sight.strands)
        if (!strand.isIn && (!next || strand.position.y < next->position.y)) next = &strand;
    for (const Sight::Thing* belt : sight.FindAll("Conveyor")) {
        if (!next || next->velocity.y < -3 || std::abs(next->position.y - belt->position.y) > 0.9f) continue;
        intent.x = belt->position.x > 0 ? belt->bounds.min.x - 0.3f : belt->bounds.max.x + 0.3f;
    }
});

// Where the tail points, for as long as the strand is above it.
const PlanFor stage166(166, [](const Sight& sight, Intent& intent) {
    if (const auto* carp = sight.Find("Carp")) WaitAt(3 * carp->bounds.Center().x, -1, sight, intent);
});

// Waits in line with the funnel, and follows the strand as soon as it is through.
const PlanFor stage172(172, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty()) return;
    const Vec2 strand = sight.strands.front().position;
    if (strand.y > 1.8f)
        intent.x = std::copysign(2.6f, strand.x);
    else
        WaitAt(0, -0.2f, sight, intent);
});

const PlanFor stage173(173, [](const Sight& sight, Intent& intent) { WaitAt(2.5f, 3.2f, sight, intent); });

}  // namespace
}  // namespace vermel
