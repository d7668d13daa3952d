#pragma once

namespace vermel {

/// Each curve in its three forms.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// 3t² − 2t³: in and out, with a flat start and end.
    SmoothStep,
};
// clang-format on

/// How far along a motion is at `t` from 0 to 1. Exactly 0 and 1 at the ends; some curves overshoot between.
float Eased(Ease ease, float t);

}  // namespace vermel
