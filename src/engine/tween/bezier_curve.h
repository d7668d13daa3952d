#pragma once

#include "engine/core/component.h"
#include "engine/tween/path.h"

namespace vermel {

/// A smooth curve in its object's space, through points with handles.
///
///     BezierCurve: {points: [{at: [-2, 1], handle: [0, -1]}, {at: [0, -1], handle: [1, 0]}]}
///
/// Settings: points, closed. A point's `handle` is the offset towards which the curve leaves it. The curve arrives from
/// the opposite side, unless `backHandle` says otherwise.
class BezierCurve : public Component {
public:
    /// In world space.
    float Length() const { return WorldPath().Length(); }
    /// The world position that part of the way along, from 0 to 1.
    Vec2 PointAt(float part) const { return WorldPath().At(part); }

    void Describe(Settings& settings) override;
    void OnEdited() override { _path.reset(); }

private:
    struct Knot {
        void Describe(Settings& settings);

        Vec2 at;
        Vec2 handle;
        std::optional<Vec2> backHandle;
    };

    const Path& WorldPath() const;

    std::vector<Knot> _points;
    bool _closed = false;

    mutable std::optional<Path> _path;
    mutable std::uint32_t _pathRevision = 0;
};

}  // namespace vermel
