#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace vermel {

/// One buck of a mount: up by `height` while tilting to `tilt` degrees, and down again, each in `steps` physics steps.
/// The tilt lags on the way down, so it ends a little short of level.
inline Routine Buck(float height, float tilt, int steps, std::function<void(float lift, float angle)> pose) {
    const auto part = [steps](int count) { return float(count) / float(steps); };
    for (int i = 1; i <= steps; ++i) {
        pose(height * part(i), tilt * part(i));
        co_await PhysicsStep();
    }
    for (int i = steps - 1; i >= 0; --i) {
        pose(height * part(i), tilt * part(i + 2));
        co_await PhysicsStep();
    }
}

}  // namespace vermel
