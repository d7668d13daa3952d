/*
 * Turns a list of points into a polyline with running distances, so that a position is found by
 * distance travelled, not by point index. Curves are flattened once, on construction; lookups then
 * only search the distances.
 */
#include "engine/tween/path.h"

namespace vermel {
namespace {

constexpr float LEG_LENGTH = 0.2f;
constexpr int FEWEST_LEGS = 4;
constexpr int MOST_LEGS = 24;

std::vector<Vec2> Spline(const std::vector<Vec2>& through) {
    std::vector<Vec2> curve;
    const int last = int(through.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec2 from = through[i], to = through[i + 1];
        // Catmull-Rom tangents as Bezier handles: half the step between the neighbours, divided by
        // 3. At either end the missing neighbour is replaced by the end point itself.
        const Vec2 leaving = from + (to - through[std::max(i - 1, 0)]) / 6.f;
        const Vec2 arriving = to - (through[std::min(i + 2, last)] - from) / 6.f;
        const int legs = std::clamp(int(Distance(from, to) / LEG_LENGTH), FEWEST_LEGS, MOST_LEGS);
        for (int leg = 0; leg < legs; ++leg)
            curve.push_back(BezierPoint(from, leaving, arriving, to, float(leg) / float(legs)));
    }
    if (last >= 0) curve.push_back(through.back());
    return curve;
}

}  // namespace

Path::Path(const std::vector<Vec2>& through, PathKind kind)
    : _points(kind == PathKind::Linear ? through : Spline(through)) {
    for (std::size_t i = 0; i < _points.size(); ++i)
        _distances.push_back(i == 0 ? 0 : Length() + Distance(_points[i - 1], _points[i]));
}

Vec2 Path::At(float part) const {
    if (_points.empty()) return {};
    const float distance = Clamp01(part) * Length();
    // The first distance strictly beyond the wanted one, so the divisor below is above 0 even
    // where points repeat. The first entry is 0, so `next` is at least 1.
    const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return _points.back();
    return Lerp(_points[next - 1], _points[next],
                (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]));
}

Vec2 BezierPoint(Vec2 from, Vec2 leaving, Vec2 arriving, Vec2 to, float t) {
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t * t * t * to;
}

}  // namespace vermel
