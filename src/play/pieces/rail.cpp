#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace vermel {

/// Gives its object's line and edge collider one shape: a smooth curve through points, or straight legs between them.
class Rail : public Builder {
public:
    void Describe(Settings& settings) override {
        settings.Require("points", _points);
        settings.Add("smooth", _isSmooth);
    }

    void Build() override {
        const std::vector<Vec2> shape = _isSmooth ? Curve() : _points;
        for (const auto& line : Object().GetAllInChildren<LineRenderer>()) line->SetPoints(shape);
        if (const auto edge = Get<EdgeCollider>()) edge->SetPoints(shape);
    }

private:
    static constexpr float LEG_LENGTH = 0.2f;

    /// A Catmull-Rom spline.
    std::vector<Vec2> Curve() const {
        std::vector<Vec2> curve;
        const int last = int(_points.size()) - 1;
        for (int i = 0; i < last; ++i) {
            const Vec2 from = _points[i], to = _points[i + 1];
            const Vec2 leaving = (to - _points[std::max(i - 1, 0)]) / 6.f;
            const Vec2 arriving = (_points[std::min(i + 2, last)] - from) / 6.f;
            const int legs = std::max(1, int(Distance(from, to) / LEG_LENGTH));
            for (int leg = 0; leg < legs; ++leg) {
                const float t = float(leg) / float(legs), u = 1 - t;
                curve.push_back(u * u * u * from + 3 * u * u * t * (from + leaving) + 3 * u * t * t * (to - arriving) + t * t * t * to);
            }
        }
        if (last >= 0) curve.push_back(_points.back());
        return curve;
    }

    std::vector<Vec2> _points;
    bool _isSmooth = true;
};
REGISTER_COMPONENT(Rail);

}  // namespace vermel
