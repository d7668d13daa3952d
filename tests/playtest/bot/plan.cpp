#include "playtest/bot/plan.h"

#include <map>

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

}  // namespace vermel
