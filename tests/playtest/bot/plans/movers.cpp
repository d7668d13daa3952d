#include "playtest/bot/plan.h"

namespace vermel {
namespace {

bool IsFalling(const Sight::Strand* strand) {
    return strand && strand->velocity.y < -1.5f;
}

// Stay under the cloud between its showers.
const PlanFor stage6(6, [](const Sight& sight, Intent& intent) {
    if (const auto* cloud = sight.Find("RainCloud"); cloud && !Catcher::Wanted(sight)) intent.x = cloud->position.x;
});

// Wait under the funnel that the strand is heading for.
const PlanFor stage19(19, [](const Sight& sight, Intent& intent) {
    constexpr float FUNNEL_SPACING = 2.2f, FUNNEL_TOP = -0.3f;
    if (const auto* strand = Catcher::Wanted(sight); strand && strand->position.y > sight.cup.y + 0.6f)
        intent.x =
            FUNNEL_SPACING * std::clamp(std::round(Catcher::Land(*strand, FUNNEL_TOP).x / FUNNEL_SPACING), -1.f, 1.f);
});

// Keep an eye on the tumbler that the real strand went into.
const PlanFor stage24(24, [watched = Identity()](const Sight& sight, Intent& intent) mutable {
    const auto* strand = Catcher::Wanted(sight);
    for (const auto* tumbler : sight.FindAll("Tumbler")) {
        if (strand && std::abs(strand->position.x - tumbler->position.x) < 0.5f) watched = tumbler->id;
        if (!strand && tumbler->id == watched) intent.x = tumbler->position.x;
    }
});

// Fire from under the gap between the eaves.
const PlanFor stage27(27, [](const Sight& sight, Intent& intent) {
    constexpr float CANNON_OFFSET = 1.45f;
    if (sight.strands.empty()) intent.x = (sight.Find("GapLeft") ? -1.9f : 1.4f) + CANNON_OFFSET;
});

// Lean towards where the strand will come down.
const PlanFor stage29(29, [](const Sight&, Intent& intent) {
    constexpr float CUP_LENGTH = 5, DEGREES_A_UNIT = 11.1f;
    if (intent.x)
        intent.finger = Vec2(Degrees(std::asin(std::clamp(*intent.x / CUP_LENGTH, -0.5f, 0.5f))) / DEGREES_A_UNIT, 0);
});

// Wait amid the strands until one falls.
const PlanFor stage34(34, [](const Sight& sight, Intent& intent) {
    if (IsFalling(Catcher::Wanted(sight))) return;
    intent.x = 0;
    for (const auto& strand : sight.strands) *intent.x += strand.position.x / float(sight.strands.size());
});

// The cup turns the drum: hold still while the strand drops into it, then, once it lies there, creep aside until it
// slips out. Following it in the drum would spin the drum under it, and fling it out when the strand is slowed.
const PlanFor stage38(38, [](const Sight& sight, Intent& intent) {
    const auto* strand = Catcher::Wanted(sight);
    if (strand && strand->position.y > 0.4f) intent.x = sight.time > 2.5f ? std::min(sight.time - 2.5f, 1.5f) : 0.f;
});

const PlanFor stage40(40, HoldStillAsItDropsIn);

// Wait in the middle for the real strand.
const PlanFor stage57(57, [](const Sight&, Intent& intent) { intent.x = intent.x.value_or(0); });

}  // namespace
}  // namespace vermel
