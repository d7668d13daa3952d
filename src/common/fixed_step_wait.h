#pragma once

#include <cmath>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace vermel {

class FixedStepWait {
public:
    /// Awaits as many physics steps as cover the seconds; none for 0.
    static Routine Wait(float seconds) {
        constexpr float ROUNDING = 1e-3f;  // 0.6 s is 30 steps, though the quotient is a hair above.
        for (int steps = int(std::ceil(seconds / Time::FixedStep() - ROUNDING)); steps > 0; --steps)
            co_await PhysicsStep();
    }
};

}  // namespace vermel
