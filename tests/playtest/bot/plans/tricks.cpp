#include "playtest/bot/plan.h"

namespace vermel {
namespace {

const PlanFor stage178(178, [](const Sight& sight, Intent& intent) {
    if (const auto* brush = sight.Find("Brush"); brush && sight.strands.empty()) intent.x = brush->position.x;
});

const PlanFor stage196(196, WaitInTheMiddle);

// The second volley, under the pipe, points the other way from the first.
const PlanFor stage200(200, [](const Sight& sight, Intent& intent) {
    intent.hazards = {};
    if (const auto* pipe = sight.Find("Pipe")) intent.x = sight.time < 3.2f ? -pipe->position.x : pipe->position.x;
});

// A jerk would pull the salver out from under the strand.
const PlanFor stage222(222, [](const Sight& sight, Intent& intent) {
    if (sight.Find("Button")) intent.x = sight.time;
});

const PlanFor stage229(229, HoldStillAsItDropsIn);

const PlanFor stage264(264, [](const Sight& sight, Intent& intent) {
    if (const auto* capsule = sight.Find("Capsule"); capsule && sight.strands.empty()) intent.x = capsule->position.x;
});

const PlanFor stage268(268, [](const Sight& sight, Intent& intent) {
    if (const auto* missile = sight.Find("Rocket"); missile && sight.strands.empty()) intent.x = missile->position.x;
});

}  // namespace
}  // namespace vermel
