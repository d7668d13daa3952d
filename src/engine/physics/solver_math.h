#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace vermel {

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(Vec2 v) {
    return IsFinite(v.x) && IsFinite(v.y);
}

/// Every number passes through here on its way to the solver, which aborts on one that is not finite.
inline float Sane(float value) {
    constexpr float LIMIT = 1e9f;
    return std::isnan(value) ? 0 : std::clamp(value, -LIMIT, LIMIT);
}
inline float SaneAmount(float value) {
    return std::max(Sane(value), 0.f);
}
inline b2Vec2 ToSolver(Vec2 v) {
    return {Sane(v.x), Sane(v.y)};
}
inline Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

/// Equal but for the rounding that a trip through world space leaves.
inline bool IsSameSpace(const Affine& a, const Affine& b) {
    constexpr float TOLERANCE = 3e-4f;
    return Distance(a.x, b.x) < TOLERANCE && Distance(a.y, b.y) < TOLERANCE && Distance(a.origin, b.origin) < TOLERANCE;
}

}  // namespace vermel
