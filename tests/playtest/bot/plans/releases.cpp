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

const PlanFor stage172(172, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty()) return;
    const Vec2 strand = sight.strands.front().position;
    if (strand.y > 1.8f)
        intent.x = std::copysign(2.6f, strand.x);
    else
        WaitAt(0, -1.2f, sight, intent);
});

}  // namespace
}  // namespace vermel
