#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vermel {

// Outlines run anticlockwise.

inline std::vector<Vec2> BoxOutline(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

inline std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii) {
    constexpr int CORNERS = 48;
    std::vector<Vec2> outline;
    for (int i = 0; i < CORNERS; ++i) outline.push_back(center + radii * Direction(360.f * float(i) / CORNERS));
    return outline;
}

inline std::vector<Vec2> Mapped(std::vector<Vec2> points, const Affine& mapping) {
    for (Vec2& point : points) point = mapping.Point(point);
    return points;
}

/// Of at least one point, with a margin all round.
inline Rect BoundsOf(const std::vector<Vec2>& points, float margin = 0) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Including(point);
    return {bounds.min - margin, bounds.max + margin};
}

/// 1 for an anticlockwise outline, -1 for a clockwise one, 0 for one without area.
inline float Winding(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return float((area > 0) - (area < 0));
}

inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace vermel
