/*
 * Advances a scaled and an unscaled clock once a frame and splits the scaled time into fixed
 * physics steps. BeginFrame adds the frame's time to a store, and NextStep takes one step from it
 * per call until too little is left. What remains carries over to the next frame.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace vermel {
namespace {

constexpr float LONGEST_FRAME = 0.1f;  // A stall is clamped, not caught up.
constexpr double ROUNDING = 1e-6;      // Keeps six frames at exactly five steps.

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    int frame = 0;
    bool isStepping = false;
};
PerRun<Clocks> clocks;

}  // namespace

float Time::Delta() {
    // Code that runs inside a physics step thus gets the step's length without asking for it.
    return clocks->isStepping ? FixedStep() : clocks->delta;
}
float Time::UnscaledDelta() {
    return clocks->unscaledDelta;
}
double Time::Now() {
    return clocks->now;
}
double Time::UnscaledNow() {
    return clocks->unscaledNow;
}
int Time::FrameCount() {
    return clocks->frame;
}
float Time::Scale() {
    return clocks->scale;
}
void Time::SetScale(float scale) {
    clocks->scale = std::max(0.f, scale);
}

void Time::BeginFrame(float unscaledSeconds) {
    Clocks& c = *clocks;
    // A stall of 0.5 seconds counts as 0.1, which at scale 1 adds five steps; a negative length
    // counts as 0.
    c.unscaledDelta = std::clamp(unscaledSeconds, 0.f, LONGEST_FRAME);
    c.delta = c.unscaledDelta * c.scale;
    c.unscaledNow += c.unscaledDelta;
    c.now += c.delta;
    c.unstepped += c.delta;
    ++c.frame;
}

bool Time::NextStep() {
    Clocks& c = *clocks;
    // The scale is tested on each call, so setting it to 0 during a step holds back the rest. The
    // call that returns false also switches Delta back to the frame's length.
    c.isStepping = c.scale > 0 && c.unstepped + ROUNDING >= FixedStep();
    if (c.isStepping) c.unstepped -= FixedStep();
    return c.isStepping;
}

float Time::StepFraction() {
    return Clamp01(float(clocks->unstepped / FixedStep()));
}

}  // namespace vermel
