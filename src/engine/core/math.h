#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vermel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180.f);
}
constexpr float Degrees(float radians) {
    return radians * (180.f / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Equal but for rounding.
bool Approximately(float a, float b);
/// The same direction within [0, 360).
float WrapDegrees(float degrees);
/// The shortest turn from one angle to another, within [-180, 180).
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
/// The normalised linear blend of two rotations by `t` (clamped to [0, 1]), the shorter way round. Where the two are
/// far apart it turns less than the same share of the angle between them.
float BlendRotation(float from, float to, float t);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// The unit vector at an angle. Angles are in degrees, anticlockwise from the x axis, everywhere in the engine.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 v, float degrees);

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Vec2 ClosestPoint(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// A mapping of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Rect Bounds(const Rect& rect) const;
    /// A mapping that has collapsed keeps only its translation.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vermel
