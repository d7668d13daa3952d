#include <algorithm>

#include "playtest/bot/plan.h"

namespace vermel {
namespace {

bool IsStrandBelow(const Sight& sight, float y) {
    return !sight.strands.empty() && sight.strands.front().position.y < y;
}

// The strand rides hidden in the pot: keep under the pot until it pours.
const PlanFor stage61(61, [](const Sight& sight, Intent& intent) {
    const auto isOut = [](const Sight::Strand& strand) { return !strand.isIn && strand.velocity.y < -1; };
    if (const auto* pot = sight.Find("Pot"); pot && std::ranges::none_of(sight.strands, isOut))
        intent.x = pot->position.x;
});

const PlanFor stage198(198, StartFromTheMiddle);
const PlanFor stage221(221, StartFromTheMiddle);

// Chasing the strand would turn the rig that it is still on.
const PlanFor stage181(181, [](const Sight& sight, Intent& intent) {
    if (!IsStrandBelow(sight, 1)) intent.x = std::min(sight.time * 0.7f, 1.9f);
});

const PlanFor stage189(189, [](const Sight& sight, Intent& intent) {
    intent.gain = 1.8f;
    if (!IsStrandBelow(sight, -0.5f)) intent.x = 2.3f;
});

const PlanFor stage197(197, [](const Sight& sight, Intent& intent) {
    if (!IsStrandBelow(sight, 0.6f)) intent.hazards = {"Short"};
});

const PlanFor stage201(201, [](const Sight& sight, Intent& intent) {
    if (const auto* bell = sight.Find("Bell")) intent.x = bell->position.x;
});

const PlanFor stage210(210, [](const Sight& sight, Intent& intent) {
    intent.gain = 0.7f;
    if (intent.x && !IsStrandBelow(sight, 1.2f)) *intent.x += std::copysign(0.45f, std::sin(sight.time * 14));
});

const PlanFor stage215(215, WaitInTheMiddle);

// Leans the beam, and further while the strand still lies on it, as a player does when it will not slide.
const PlanFor stage223(223, [](const Sight& sight, Intent& intent) {
    if (!IsStrandBelow(sight, 1.9f)) intent.x = std::clamp(0.3f * std::floor(sight.time / 3), 0.3f, 1.8f);
});

// Serves while the paddle is on its way out of the ball's line.
const PlanFor stage226(226, [](const Sight& sight, Intent& intent) {
    const auto* paddle = sight.Find("Paddle");
    if (sight.Find("Button")) intent.x = paddle->velocity.x > 0 && paddle->position.x > 1.5f ? 2.2f : 1.5f;
});

const PlanFor stage245(245, WaitInTheMiddle);

const PlanFor stage261(261, [](const Sight& sight, Intent& intent) {
    intent.finger = Vec2(std::clamp((sight.time - 0.5f) * 1.5f, 0.f, 4.2f), 0);
});

const PlanFor stage269(269, [](const Sight& sight, Intent& intent) {
    const auto* star = sight.Find("Star");
    if (!IsStrandBelow(sight, -1.3f)) intent.x = star ? star->position.x : 1.5f;
});

}  // namespace
}  // namespace vermel
