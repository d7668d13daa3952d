#pragma once

#include "engine/tween/tween.h"

namespace vermel {

/// Shows and hides a sign, for `seconds` each, without end.
inline void StartBlinking(SceneObject& sign, float seconds) {
    Sequence(sign)
        .Call([&sign] { sign.SetActive(true); })
        .Wait(seconds)
        .Call([&sign] { sign.SetActive(false); })
        .Wait(seconds)
        .Loops(Tween::FOREVER);
}

/// Leaves it hidden.
inline void StopBlinking(SceneObject& sign) {
    Tween::KillAll(sign);
    sign.SetActive(false);
}

}  // namespace vermel
