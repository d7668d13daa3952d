#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// The strand first heads away from where the lower wok will send it.
// The glove knocks the strand into the gong, off which it drops inward: never go past the gong's inner side.
const PlanFor stage107(107, [](const Sight& sight, Intent& intent) {
    const auto* gong = sight.Find("Gong");
    if (!gong || !intent.x) return;
    const float side = std::copysign(1.f, gong->position.x), inner = gong->position.x - side * 1.2f;
    if ((*intent.x - inner) * side > 0) intent.x = inner;
});

const PlanFor stage78(78, [](const Sight& sight, Intent& intent) {
    const auto* wok = sight.Find("Lower");
    if (wok && !sight.strands.empty() && sight.strands.front().position.y > wok->position.y - 1.2f)
        intent.x = std::copysign(1.7f, -wok->position.x);
});

// The lower slide always sends the strand back to the left.
const PlanFor stage117(117, [](const Sight& sight, Intent& intent) {
    if (sight.strands.empty() || sight.strands.front().position.y > -0.1f) intent.x = -0.3f;
});

// Shoves the snowman until the strand starts to slide out of the bowl.
const PlanFor stage135(135, [](const Sight& sight, Intent& intent) {
    const auto* bowl = sight.Find("Bowl");
    if (!bowl || sight.strands.empty()) return;
    const Vec2 strand = sight.strands.front().position;
    if (strand.x > bowl->position.x - 0.35f)
        intent.x = std::min(sight.time * 1.2f - 2.2f, 2.6f);
    else if (strand.y > 0.5f)
        intent.x = -1.6f;
});

// Any of the rising strands may be the one that is left, so wait between them.
const PlanFor stage154(154, [](const Sight& sight, Intent& intent) {
    intent.x = sight.strands.size() == 1 ? sight.strands.front().position.x : 0;
});

// On either side a bank turns the strand back in.
const PlanFor stage175(175, [](const Sight& sight, Intent& intent) {
    for (const Sight::Strand& strand : sight.strands)
        if (strand.isReal && std::abs(strand.position.x) > 0.9f && strand.position.y > -1.5f)
            intent.x = std::copysign(1.8f, strand.position.x);
});

}  // namespace
}  // namespace vermel
