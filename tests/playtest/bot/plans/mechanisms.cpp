#include <algorithm>
#include <cmath>

#include "playtest/bot/plan.h"

namespace vermel {

namespace {

// The finger moves the slide, whose low end belongs a little short of the frozen cup.
const PlanFor stage22(22, [start = std::optional<float>()](const Sight& sight, Intent& intent) mutable {
    constexpr float TROLLEY_TO_CUP = 2.5f;
    if (const auto* trolley = sight.Find("Trolley"); trolley && !start) start = trolley->position.x;
    intent.finger =
        Vec2(start ? sight.cup.x - std::copysign(TROLLEY_TO_CUP, sight.cup.x) - *start : 0, 0) / PixelGain();
});

// Bobbing is not falling: wait in the middle until a copter really drops its strand.
const PlanFor stage26(26, [](const Sight& sight, Intent& intent) {
    constexpr float FALLING_SPEED = 2.5f;
    intent.x = 0;
    for (const auto& strand : sight.strands)
        if (strand.velocity.y < -FALLING_SPEED || strand.position.y < sight.cup.y + 1) intent.x = strand.position.x;
});

// In the hard mode's cup the last strand can come to rest in the cup's mouth without having gone in, behind the cup's
// front or within its rim: when nothing has shown outside the cup for a while, shake it as a player would.
const PlanFor stage161(161, [seenAt = 0.f, shakenAt = 0.f, shake = 0.4f](const Sight& sight, Intent& intent) mutable {
    if (std::ranges::any_of(sight.strands, [](const Sight::Strand& strand) { return !strand.isIn; }))
        seenAt = sight.time;
    if (sight.time < 12 || sight.time - seenAt < 3) return;
    if (sight.time - shakenAt > 0.6f) shakenAt = sight.time, shake = -shake;
    intent.x = sight.cup.x + shake;
});

// The bamboo tunnel hides the strand on its way down: until it shows below the tunnel, wait by the lower mouth, the end
// away from the bowl.
const PlanFor stage162(162, [](const Sight& sight, Intent& intent) {
    constexpr float BEYOND_THE_MOUTH = 1.2f;
    const auto* tunnel = sight.Find("Tunnel");
    const auto* bowl = sight.Find("RockingBowl");
    if (!tunnel || !bowl) return;
    const float side = std::copysign(1.f, tunnel->position.x - bowl->position.x);
    const float mouth = side > 0 ? tunnel->bounds.max.x : tunnel->bounds.min.x;
    const auto isOut = [&](const Sight::Strand& strand) {
        return strand.isReal && !strand.isIn && strand.position.y < tunnel->bounds.min.y;
    };
    if (std::ranges::none_of(sight.strands, isOut)) intent.x = mouth + side * BEYOND_THE_MOUTH;
});

// In the hard mode's cup the strand can come to stand on the rim or in the mouth without having gone in, where
// following it only carries it along: once it has kept still for a while and the level goes on, shake the cup under it.
const PlanFor stage111(111, [stillSince = 0.f, shakenAt = 0.f, shake = 0.4f](const Sight& sight,
                                                                             Intent& intent) mutable {
    constexpr float STILL_SPEED = 0.3f;
    const auto isReal = [](const Sight::Strand& strand) { return strand.isReal; };
    const auto isMoving = [&](const Sight::Strand& strand) {
        return isReal(strand) && glm::length(strand.velocity) > STILL_SPEED;
    };
    if (std::ranges::none_of(sight.strands, isReal) || std::ranges::any_of(sight.strands, isMoving))
        stillSince = sight.time;
    if (sight.time - stillSince < 2.5f) return;
    if (sight.time - shakenAt > 0.6f) shakenAt = sight.time, shake = -shake;
    intent.x = sight.cup.x + shake;
});

}  // namespace

}  // namespace vermel
