#include "playtest/bot/plan.h"

#include <map>

#include "engine/host/device.h"

namespace vermel {
namespace {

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

}  // namespace vermel
