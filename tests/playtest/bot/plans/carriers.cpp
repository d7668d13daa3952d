#include "playtest/bot/plan.h"

namespace vermel {
namespace {

constexpr float FALLING = -1.5f;

const Sight::Strand* RealStrand(const Sight& sight) {
    for (const Sight::Strand& strand : sight.strands)
        if (strand.isReal && !strand.isIn) return &strand;
    return nullptr;
}

bool IsAnyFalling(const Sight& sight) {
    return std::ranges::any_of(sight.strands, [](const Sight::Strand& strand) {
        return strand.isReal && !strand.isIn && (strand.velocity.y < FALLING || strand.position.y < 0.5f);
    });
}

/// Where any of several strands may drop, wait in the middle of them.
void WaitBetween(const Sight& sight, Intent& intent) {
    if (IsAnyFalling(sight)) return;
    float sum = 0, count = 0;
    for (const Sight::Strand& strand : sight.strands)
        if (!strand.isIn) sum += strand.position.x, ++count;
    if (count > 0) intent.x = sum / count;
}

const PlanFor stage21(21, WaitBetween);
const PlanFor stage30(30, WaitBetween);
const PlanFor stage73(73, WaitBetween);

// Press the button while the saucer is near it.
const PlanFor stage17(17, [pressedAt = 0.f](const Sight& sight, Intent& intent) mutable {
    const Sight::Strand* strand = RealStrand(sight);
    if (!strand || IsAnyFalling(sight)) return;
    if (sight.time > pressedAt + 2 && strand->position.x < -0.3f && strand->velocity.x < 0) pressedAt = sight.time;
    intent.x = sight.time < pressedAt + 0.2f ? -1.9f : -1.3f;
});

const PlanFor stage25(25, [](const Sight& sight, Intent& intent) {
    if (const Sight::Thing* egg = sight.Find("Egg")) intent.x = egg->position.x;
});

// Stand by the shuriken, and step under it as the real strand comes.
const PlanFor stage37(37, [](const Sight& sight, Intent& intent) {
    const Sight::Strand* strand = RealStrand(sight);
    const Sight::Thing* shuriken = sight.Find("Shuriken");
    if (!shuriken || (strand && strand->velocity.y < FALLING)) return;
    const bool isComing = strand && strand->position.x > shuriken->position.x - 0.9f;
    intent.x = shuriken->position.x - (isComing ? 0 : 1);
});

// Light the key mirror, wait for the other to swing, then sweep the beam along it.
const PlanFor stage50(50, [sweep = 0.f](const Sight& sight, Intent& intent) mutable {
    const Sight::Thing* mirror = sight.Find("TurningGlass");
    if (!mirror || IsAnyFalling(sight)) return;
    intent.x = mirror->angle > 80 ? 1.8f : mirror->angle > 1 ? -0.3f : -0.5f - (sweep += 0.005f);
});

}  // namespace
}  // namespace vermel
