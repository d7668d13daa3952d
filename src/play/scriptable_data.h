#pragma once

#include "engine/core/settings.h"

namespace vermel {

/// The data asset "Udon/GameData".
struct ScriptableData {
    void Describe(Settings& settings) { settings.Add("effectorForceMagnitude", EffectorForceMagnitude); }

    /// The cup's suction in the later levels. The effector points up, so a negative force draws in.
    float EffectorForceMagnitude = 40;
};

}  // namespace vermel
