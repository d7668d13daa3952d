#pragma once

#include "engine/core/math.h"

namespace vermel {

/// Small sums on points and colours.
class CommonCalculator {
public:
    /// In degrees.
    static float GetAim(Vec2 p1, Vec2 p2) { return AngleOf(p2 - p1); }
    static Vec3 GetDirection(Vec3 start, Vec3 goal) { return glm::normalize(goal - start); }
    /// Ignores alpha.
    static float GetColorDistance(Color color1, Color color2) {
        return std::abs(color1.r - color2.r) + std::abs(color1.g - color2.g) + std::abs(color1.b - color2.b);
    }
};

}  // namespace vermel
