#include "playtest/bot/plan.h"

namespace vermel {
namespace {

const PlanFor stage178(178, [](const Sight& sight, Intent& intent) {
    if (const auto* brush = sight.Find("Brush"); brush && sight.strands.empty()) intent.x = brush->position.x;
});

// A jerk would pull the salver out from under the strand.
const PlanFor stage222(222, [](const Sight& sight, Intent& intent) {
    if (sight.Find("Button")) intent.x = sight.time;
});

}  // namespace
}  // namespace vermel
