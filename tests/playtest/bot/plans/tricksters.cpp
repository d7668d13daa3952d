#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// The left cup goes under the left strand.
const PlanFor stage86(86, [](const Sight& sight, Intent& intent) {
    if (sight.strands.size() == 2) intent.x = std::min(sight.strands[0].position.x, sight.strands[1].position.x);
});

void DragTheOtherWay(const Sight&, Intent& intent) {
    intent.gain = -1;
}
const PlanFor stage100(100, DragTheOtherWay);
const PlanFor stage180(180, DragTheOtherWay);

// The hand waits for the blow.
const PlanFor stage120(120, [](const Sight& sight, Intent& intent) {
    if (sight.cupAngle == 0) intent.finger = Vec2();
});

}  // namespace
}  // namespace vermel
