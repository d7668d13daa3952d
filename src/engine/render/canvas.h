#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace vermel {

enum class SpriteFit { Stretch, Sliced, Tiled };
enum class Masking { None, Inside, Outside };
enum class TextAlign { Left, Center, Right };

/// The union of convex outlines.
using Region = std::vector<std::vector<Vec2>>;

struct SpriteStyle {
    Color color;
    /// A rectangle to fill, in the sprite's pixels, in place of its own frame.
    std::optional<Rect> area;
    SpriteFit fit = SpriteFit::Stretch;
    /// The part of a full turn that shows, clockwise from the top; anticlockwise when negative.
    float radialFill = 1;
};

struct TextStyle {
    float size = 32;
    Color color = Color::Hex(0x3a2a22);
    float outline = 0;
    Color outlineColor = Color::Hex(0x3a2a22);
    TextAlign align = TextAlign::Center;
    /// Lines are broken to fit this; 0 breaks only at line feeds.
    float wrapWidth = 0;
};

/// The size of UTF-8 text, in the units of `style.size`. Works without a window.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

/// What everything is drawn on. It batches, and gives smooth edges. Coordinates go through the view into screen pixels
/// from the lower left.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetView(const Affine& toScreen) = 0;
    /// Multiplies the alpha of all that follows.
    virtual void SetOpacity(float opacity) = 0;
    /// In screen pixels.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    /// Shows all that follows only inside, or only outside, a region given in the present view.
    virtual void SetMask(Masking, const Region&) {}

    /// `place` maps the sprite's pixels.
    virtual void DrawSprite(const Sprite& sprite, const Affine& place, const SpriteStyle& style = {}) = 0;
    /// The block is centred vertically on the origin of `place`, and its left edge, middle or right edge lies there.
    virtual void DrawText(std::string_view text, const Affine& place, const TextStyle& style) = 0;
    /// With round ends and joins.
    virtual void DrawLine(std::span<const Vec2> points, float width, Color color) = 0;
    /// A convex outline.
    virtual void FillPolygon(std::span<const Vec2> points, Color color) = 0;
};

}  // namespace vermel
