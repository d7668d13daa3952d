/*
 * Floating-point arithmetic for the plane: comparing, turning and blending angles, stepping
 * towards a target, and building, bounding and inverting affine mappings. Angle work rests on
 * `WrapDegrees`: `DeltaAngle` offsets it by half a turn, and `BlendRotation` takes its short way
 * round from `DeltaAngle`. Nothing here keeps state, so results depend on the arguments alone.
 */
#include "engine/core/math.h"

namespace vermel {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: near 1000 it is 0.001. The floor of 1e-12
    // keeps it above zero when both values are zero or tiny.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to 360.
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 wraps to 200, and less 180 that is a turn of 20. An exact half
    // turn comes out as -180.
    return WrapDegrees(to - from + 180) - 180;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float BlendRotation(float from, float to, float t) {
    // A turn by an angle is the unit vector at half that angle; the half turn is within a right angle either way.
    const float half = Radians(DeltaAngle(from, to)) / 2;
    t = Clamp01(t);
    // A quarter of the way from 0 to 90 gives about 21.6, not 22.5. The result is not wrapped.
    return from + 2 * Degrees(std::atan2(t * std::sin(half), 1 - t + t * std::cos(half)));
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-9f ? v / length : Vec2();
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::Of({}, degrees).Vector(v);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep a turn or mirroring from cancelling extents: a 2 by 1 box turned by 90
    // degrees becomes 1 by 2.
    return Rect::Around(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    Affine inverse;
    if (std::abs(determinant) > 1e-12f) inverse = {Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // `Vector` ignores the origin, so the new axes must be set by now. With a collapsed mapping
    // they are still the identity, which leaves just the negated translation.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace vermel
