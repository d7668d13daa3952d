/*
 * Holds shared constants and compares the current screen with a reference size, asking the device
 * anew on each call.
 */
#pragma once

#include "engine/host/device.h"

namespace vermel {

/// Reference sizes and times, and how the screen's shape compares with a reference size.
class ValueData {
public:
    static constexpr int STAGE_NUM = 60;
    static constexpr float SCENE_FADE_TIME = 0.2f;
    static constexpr float WINDOW_ANIMATION_TIME = 0.15f;
    static constexpr int SCREEN_SIZE_DEFULT_WIDTH = 640;
    static constexpr int SCREEN_SIZE_DEFULT_HEIGHT = 960;
    static inline const Vec2 SCREEN_SIZE_DEFULT{SCREEN_SIZE_DEFULT_WIDTH, SCREEN_SIZE_DEFULT_HEIGHT};
    static inline const Vec2 SCREEN_SIZE_640_960{640, 960};
    static inline const Vec2 SCREEN_SIZE_640_1136{640, 1136};

    static float GetScreenSizeRate(Vec2 size = SCREEN_SIZE_DEFULT, bool isStandardHeight = false) {
        const Vec2 screen = Device::Current().ScreenSize();
        // The two forms are reciprocals: 640 by 960 on a 640 by 1136 screen gives about 0.845 by
        // height and 1.183 by width.
        return isStandardHeight ? (size.y / size.x) / (screen.y / screen.x) : (size.x / size.y) / (screen.x / screen.y);
    }

    static float GetScreenSizeRateDistance(Vec2 size) {
        const Vec2 screen = Device::Current().ScreenSize();
        // Equal shapes give 0; otherwise one difference is positive, and that one is returned.
        return std::max(size.y / size.x - screen.y / screen.x, size.x / size.y - screen.x / screen.y);
    }
};

}  // namespace vermel
