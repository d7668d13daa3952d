#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The base of the components that fit their object to the shape of the screen, once, when it is created.
class UIAdjuster : public Component {
public:
    enum class AspectRateType { iPhone4, iPhone5 };

    static constexpr float SCREEN_SIZE_DEFULT_WIDTH = 640;
    static constexpr float SCREEN_SIZE_DEFULT_HEIGHT = 960;
    static constexpr Vec2 SCREEN_SIZE_DEFULT{SCREEN_SIZE_DEFULT_WIDTH, SCREEN_SIZE_DEFULT_HEIGHT};
    static constexpr Vec2 SCREEN_SIZE_640_960{640, 960};
    static constexpr Vec2 SCREEN_SIZE_640_1136{640, 1136};

    static bool IsIpad();
    /// The height to width of `size` over the screen's, or else its width to height over the screen's.
    static float GetScreenSizeRate(Vec2 size = SCREEN_SIZE_DEFULT, bool isStandardHeight = false);
    /// How far the shapes of `size` and of the screen differ, whichever is the taller.
    static float GetScreenSizeRateDistance(Vec2 size);

    void OnCreated() override { AdjustUI(); }
    void OnEdited() override { AdjustUI(); }
    virtual void AdjustUI();

    /// The screen's width over its height at the last fit.
    float CurrentAspectRate() const { return _currentAspectRate; }

protected:
    static Vec2 SizeOf(AspectRateType type) {
        return type == AspectRateType::iPhone5 ? SCREEN_SIZE_640_1136 : SCREEN_SIZE_640_960;
    }
    /// How much wider than the basis the screen is, as a part of the basis's width; 0 for a narrower one.
    static float Widening(AspectRateType basis);

private:
    float _currentAspectRate = 0;
};

}  // namespace vermel
