/*
 * Samples a curve into points and builds both the solid band and its picture from them, so the two
 * match. AdJust() redoes all of it from the settings, at the start and after an edit;
 * CalcSetPoint() supplies the two edges of the band.
 */
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/bezier_curve.h"

namespace vermel {

/// A thick, solid band along a Bezier curve. Its object must be neither turned nor scaled.
class CurveBar : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("bezierCurve", _bezierCurve);
        settings.Add("colliderThickness", _colliderThickness);
        settings.Add("lineThicknessRate", _lineThicknessRate);
        settings.Add("pointInterval", _pointInterval);
    }

    void OnStarted() override { AdJust(); }
    void OnEdited() override { AdJust(); }

    void AdJust() {
        // There is at least one leg, as CalcSetPoint() needs two points. A length of 1.1 at an
        // interval of 0.2 gives 5 legs, each a little longer than the interval.
        const int legs = std::max(1, int(_bezierCurve->Length() / _pointInterval));
        std::vector<Vec2> middle, outline;
        for (int i = 0; i <= legs; ++i)
            middle.push_back(_bezierCurve->PointAt(float(i) / float(legs)) - Object().Position());
        // Goes out along one side and back along the other, so the outline closes into a band.
        // Index -1 stands for the start of the curve.
        for (int i = -1; i <= legs; ++i) outline.push_back(CalcSetPoint(i, middle, false));
        for (int i = legs; i >= -1; --i) outline.push_back(CalcSetPoint(i, middle, true));
        Get<PolygonCollider>()->SetPoints(std::move(outline));
        Get<LineRenderer>()->SetWidth(_colliderThickness * _lineThicknessRate);
        for (const auto& line : Object().GetAllInChildren<LineRenderer>()) line->SetPoints(middle);
    }

    /// Top points lie to the right of the direction of travel, bottom points to its left.
    Vec2 CalcSetPoint(int i, const std::vector<Vec2>& pointList, bool isBottomPoint) const {
        const int leg = std::max(i, 1);
        const Vec2 start = pointList[leg - 1], end = pointList[leg];
        // GetAim() drops the sign of the angle, so it suits rising legs. The others are measured
        // backwards and turned round: straight down reads as 90 + 180 = 270.
        const float heading = start.y < end.y ? GetAim(start, end) : GetAim(end, start) + 180;
        return (i < 0 ? start : end) + Direction(heading + (isBottomPoint ? 90.f : -90.f)) * (_colliderThickness / 2);
    }

    static float GetAim(Vec2 p1, Vec2 p2) { return std::abs(AngleOf(p2 - p1)); }

private:
    Ref<BezierCurve> _bezierCurve;
    float _colliderThickness = 0.1f;
    float _lineThicknessRate = 1;
    float _pointInterval = 0.2f;
};
REGISTER_COMPONENT(CurveBar);

}  // namespace vermel
