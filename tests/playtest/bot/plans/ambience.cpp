#include "playtest/bot/plan.h"

namespace vermel {
namespace {

// Any of the rising strands may be the one that is left, so wait between them.
const PlanFor stage154(154, [](const Sight& sight, Intent& intent) {
    intent.x = sight.strands.size() == 1 ? sight.strands.front().position.x : 0;
});

}  // namespace
}  // namespace vermel
