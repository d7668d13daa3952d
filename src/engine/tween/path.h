#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vermel {

enum class PathKind { Linear, CatmullRom };

/// A way through points, measured so that it can be travelled at an even speed.
class Path {
public:
    Path(const std::vector<Vec2>& through, PathKind kind);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// The point that part of the way along, from 0 to 1.
    Vec2 At(float part) const;
    /// A curve as short straight legs.
    const std::vector<Vec2>& Points() const { return _points; }

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

/// The cubic curve from `from` to `to` that leaves towards `leaving` and arrives from `arriving`.
Vec2 BezierPoint(Vec2 from, Vec2 leaving, Vec2 arriving, Vec2 to, float t);

}  // namespace vermel
