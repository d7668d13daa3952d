/*
 * Describes a curve of handled points to the settings and flattens it into a world-space path,
 * which length and position queries measure. The path is kept until the settings are edited or the
 * object's pose revision changes.
 */
#include "engine/tween/bezier_curve.h"

namespace vermel {

void BezierCurve::Knot::Describe(Settings& settings) {
    settings.Require("at", at);
    settings.Add("handle", handle);
    settings.Add("backHandle", backHandle);
}

void BezierCurve::Describe(Settings& settings) {
    settings.Require("points", _points);
    settings.Add("closed", _closed);
}

const Path& BezierCurve::WorldPath() const {
    constexpr int LEGS_PER_SPAN = 32;
    if (_path && _pathRevision == Object().PoseRevision()) return *_path;

    std::vector<Vec2> line;
    if (!_points.empty()) line.push_back(Object().ToWorld(_points.front().at));
    // Closing adds one span, whose end index wraps: with 3 points, i = 3 joins point 2 back to
    // point 0.
    for (std::size_t i = 1; i < _points.size() + _closed; ++i) {
        const Knot &from = _points[i - 1], &to = _points[i % _points.size()];
        const Vec2 leaving = from.at + from.handle, arriving = to.at + to.backHandle.value_or(-to.handle);
        for (int leg = 1; leg <= LEGS_PER_SPAN; ++leg)
            line.push_back(
                Object().ToWorld(BezierPoint(from.at, leaving, arriving, to.at, float(leg) / LEGS_PER_SPAN)));
    }
    _pathRevision = Object().PoseRevision();
    return _path.emplace(line, PathKind::Linear);
}

REGISTER_COMPONENT(BezierCurve);

}  // namespace vermel
