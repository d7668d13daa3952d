#include <algorithm>
#include <utility>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// The forks leave a gap on either side of the bell.
const PlanFor stage76(76, [](const Sight& sight, Intent& intent) {
    intent.hazards.clear();
    if (sight.strands.empty()) intent.x = sight.cupWidth / 2 + 0.7f;
});

const PlanFor stage79(79, [](const Sight&, Intent& intent) { intent.x = intent.x.value_or(0); });

// Follows the hornet's sting.
const PlanFor stage88(88, [](const Sight& sight, Intent& intent) {
    const auto* hornet = sight.Find("Hornet");
    if (hornet && !intent.x) intent.x = std::clamp(hornet->position.x + hornet->velocity.x * 0.7f, -2.5f, 2.5f);
});

// Heads for the gap in the lowest volley that has not passed yet.
const PlanFor stage95(95, [before = 0.f](const Sight& sight, Intent& intent) mutable {
    // What is seen is twelve frames old, in which an arrow falls less far in slow motion.
    const float passed = sight.cup.y - 2.4f + 7.5f * 12 * (sight.time - std::exchange(before, sight.time));
    intent.hazards.clear();
    auto arrows = sight.FindAll("Arrow");
    std::erase_if(arrows, [&](auto* arrow) { return arrow->name != "Arrow" || arrow->position.y < passed; });
    for (std::size_t i = 1; i < std::min<std::size_t>(arrows.size(), 4); ++i)
        if (const float left = arrows[i - 1]->position.x, right = arrows[i]->position.x; right - left > 2)
            intent.x = (left + right) / 2;
});

const PlanFor stage103(103, [](const Sight& sight, Intent& intent) {
    intent.hazards.clear();
    if (sight.strands.empty()) intent.x = 2.1f;
});

const PlanFor stage171(171, [](const Sight& sight, Intent& intent) {
    if (const auto* gun = sight.Find("Gun"); gun && !intent.x) intent.x = gun->position.x;
});

const PlanFor stage219(219, WaitInTheMiddle);

}  // namespace
}  // namespace vermel
