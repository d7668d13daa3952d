/*
 * Maps linear progress to eased progress from one table of easing-in curves, deriving the out and
 * in-out forms by mirroring. The table and the enum must keep the same order, three enum values to
 * a row.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace vermel {
namespace {

float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
    const auto arc = [t](float middle, float height) {
        return STEEPNESS * (t - middle / SPAN) * (t - middle / SPAN) + height;
    };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The easing-in form of each curve, in the order of `Ease`.
constexpr float (*CURVES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // Returning early keeps the ends exact; exp2(-10), for one, is not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::SmoothStep) return t * t * (3 - 2 * t);
    // Linear is 0, so the rest count from 1: InOutQuad is 6, which gives row 5 / 3 = 1 and form 5
    // % 3 = 2. At t = 0.25 it returns in(0.5) / 2 = 0.125.
    const auto in = CURVES[(int(ease) - 1) / 3];
    switch ((int(ease) - 1) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace vermel
