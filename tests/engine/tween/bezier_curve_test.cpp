/*
 * Checks that a curve is measured in world space, with the object's scale and position applied,
 * and that equal parts of it are equal distances.
 */
#include "engine/tween/bezier_curve.h"

#include "support/engine_test.h"

namespace vermel {
namespace {

using BezierCurveTest = EngineTest;

TEST_F(BezierCurveTest, MeasuresAHalfCircleEvenlyInWorldSpace) {
    Load(R"(objects:
- name: Arc
  scale: 2
  BezierCurve:
    points: [{at: [1, 0], handle: [0, 0.552]}, {at: [0, 1], handle: [-0.552, 0]}, {at: [-1, 0], handle: [0, -0.552]}])");
    const auto& curve = Find<BezierCurve>("Arc");
    // The handles approximate a half circle of radius 1, which the scale of 2 turns into radius 2
    // and length 2 * PI.
    EXPECT_NEAR(curve.Length(), 2 * PI, 0.01f);
    // The move comes after the first measurement, so points kept from before it would be 5 off. At
    // part 0.1 the direction is 18 degrees and the point about (6.90, 0.62).
    Find("Arc").Move({5, 0});
    for (const float part : {0.f, 0.1f, 0.7f, 1.f})
        EXPECT_LT(Distance(curve.PointAt(part), Vec2(5, 0) + 2.f * Direction(180 * part)), 0.01f) << part;
}

}  // namespace
}  // namespace vermel
