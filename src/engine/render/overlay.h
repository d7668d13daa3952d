#pragma once

#include <string_view>

#include "engine/render/canvas.h"

namespace vermel {

/// Immediate-mode drawing over everything else. Rectangles are in screen pixels from the top left, times the scale.
class Overlay {
public:
    /// Buttons answer only when it `takesTouches`, so that a capture does not press them a second time.
    Overlay(Canvas& canvas, bool takesTouches) : _canvas(canvas), _takesTouches(takesTouches) {}

    void SetScale(Vec2 scale);
    void Fill(const Rect& area, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {});
    void Label(const Rect& area, std::string_view text, const TextStyle& style);
    /// True in the frame in which a touch ends on it.
    bool Button(const Rect& area, std::string_view text, const TextStyle& style);

private:
    Rect OnScreen(const Rect& area) const;

    Canvas& _canvas;
    bool _takesTouches;
    Vec2 _scale{1, 1};
};

/// Authoring aids in world space.
class Marks {
public:
    explicit Marks(Canvas& canvas) : _canvas(canvas) {}

    void Line(Vec2 from, Vec2 to, Color color);
    void Circle(Vec2 center, float radius, Color color);
    void Disc(Vec2 center, float radius, Color color);
    void Box(const Rect& box, Color color);

private:
    Canvas& _canvas;
};

}  // namespace vermel
