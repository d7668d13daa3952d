/*
 * Keeps the plans by level number and offers small adjustments that plans can share, each of which
 * edits the intent after the catcher has filled it in.
 */
#include "playtest/bot/plan.h"

#include <cmath>
#include <map>

#include "engine/host/device.h"
#include "playtest/bot/catcher.h"

namespace vermel {
namespace {

// Plans register from constants in several files, whose order of construction is not fixed; a
// static inside the function exists by the first call, whichever file comes first.
std::map<int, Plan>& Plans() {
    static std::map<int, Plan> plans;
    return plans;
}

}  // namespace

PlanFor::PlanFor(int level, Plan plan) {
    Plans()[level] = std::move(plan);
}

Plan PlanFor::Find(int level) {
    return Plans()[level];
}

float PixelGain() {
    constexpr float SMALLEST_PHONE = 1334;
    return Device::Current().ScreenSize().y / SMALLEST_PHONE;
}

void StartFromTheMiddle(const Sight&, Intent& intent) {
    if (!intent.x) intent.x = 0;
}

void WaitInTheMiddle(const Sight& sight, Intent& intent) {
    intent.x = 0;
    for (const Sight::Strand& strand : sight.strands)
        if (strand.velocity.y < -0.4f && sight.time > 2) intent.x = strand.position.x;
}

void HoldStillAsItDropsIn(const Sight& sight, Intent& intent) {
    const auto* strand = Catcher::Wanted(sight);
    if (strand && strand->bounds.min.y < sight.cup.y + 1 &&
        std::abs(strand->position.x - sight.cup.x) < sight.cupWidth / 2)
        intent.x.reset();
}

}  // namespace vermel
