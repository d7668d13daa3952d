#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The view of the world, from its object's position and angle. Settings: size, background.
class Camera : public Component {
public:
    /// The default background, also of a screen without a camera.
    static constexpr Color PAPER = Color::Hex(0xfbf3e2);

    /// The running camera that was enabled last, or none.
    static Ref<Camera> Main();

    /// Half the height that it shows, in world units; 6 by default.
    float Size() const;
    void SetSize(float size);

    // Screen pixels count from the lower left.
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Point(pixel); }
    /// The upright bounds of what it shows.
    Rect View() const;
    Color Background() const { return _background; }

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _size = 6;
    Color _background = PAPER;
};

}  // namespace vermel
