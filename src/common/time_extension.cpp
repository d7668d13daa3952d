/*
 * Keeps earlier time scales on a stack that belongs to the run, so that nested changes unwind in
 * reverse order.
 */
#include "common/time_extension.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "save/user_data.h"

namespace vermel {
namespace {

PerRun<std::vector<float>> stackTimeScale;

}  // namespace

void TimeExtension::SetTimeScale(float scale) {
    stackTimeScale->push_back(Time::Scale());
    Time::SetScale(scale);
}

void TimeExtension::RestoreTimeScale() {
    if (stackTimeScale->empty()) return Time::SetScale(1);
    Time::SetScale(stackTimeScale->back());
    stackTimeScale->pop_back();
}

void TimeExtension::ClearTimeStack() {
    stackTimeScale->clear();
}

float TimeExtension::DeltaTime() {
    // Dividing by the scale undoes it: 0.01 at scale 0.5 gives 0.02. A scale of 0 must not reach
    // the division.
    return UserData::IsOwedSlowItem() && Time::Scale() > 0 ? Time::Delta() / Time::Scale() : Time::Delta();
}

}  // namespace vermel
