/*
 * Draws screen-space controls and world-space marks straight onto a canvas, keeping no widgets
 * between calls. Overlay methods turn their rectangle into canvas pixels through OnScreen, using
 * the scale set last, while Marks passes its coordinates on unchanged. Later calls are issued
 * after earlier ones, so a button's face must come before its edge and label.
 */
#include "engine/render/overlay.h"

#include <array>

#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/render/shapes.h"

namespace vermel {
namespace {

constexpr Color BUTTON_FACE = Color::Hex(0xfffaf0);
constexpr Color BUTTON_EDGE = Color::Hex(0x3a2a22);
constexpr float BUTTON_EDGE_WIDTH = 3;
/// In world units.
constexpr float MARK_WIDTH = 0.02f;

// Closes the outline by repeating its first point, so it must not be empty.
void DrawLoop(Canvas& canvas, std::vector<Vec2> outline, float width, Color color) {
    outline.push_back(outline.front());
    canvas.DrawLine(outline, width, color);
}

}  // namespace

void Overlay::SetScale(Vec2 scale) {
    _scale = scale;
}

void Overlay::Fill(const Rect& area, Color color) {
    _canvas.FillPolygon(BoxOutline(OnScreen(area)), color);
}

void Overlay::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
    _canvas.DrawSprite(sprite, {}, {.color = color, .area = OnScreen(area)});
}

void Overlay::Label(const Rect& area, std::string_view text, const TextStyle& style) {
    const Rect box = OnScreen(area);
    Vec2 anchor = box.Center();
    // Only x follows the alignment; the anchor stays at mid-height.
    if (style.align != TextAlign::Center) anchor.x = style.align == TextAlign::Left ? box.min.x : box.max.x;
    _canvas.DrawText(text, Affine::Of(anchor, 0, _scale), style);
}

// Has to be called in each frame, both to show the button and to notice the touch. Only the place
// where a touch ends counts, and it is compared in the same pixels as the drawn box.
bool Overlay::Button(const Rect& area, std::string_view text, const TextStyle& style) {
    const Rect box = OnScreen(area);
    Fill(area, BUTTON_FACE);
    DrawLoop(_canvas, BoxOutline(box), BUTTON_EDGE_WIDTH, BUTTON_EDGE);
    Label(area, text, style);
    return _takesTouches && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
               return touch.phase == TouchPhase::Ended && box.Contains(touch.position);
           });
}

// Flips y, as the canvas counts it from the bottom. With a height of 600 and a scale of 2, an area
// from (10, 10) to (50, 30) becomes (20, 540) to (100, 580).
Rect Overlay::OnScreen(const Rect& area) const {
    return Affine::Of({0, Device::Current().height}, 0, {_scale.x, -_scale.y}).Bounds(area);
}

void Marks::Line(Vec2 from, Vec2 to, Color color) {
    _canvas.DrawLine(std::array{from, to}, MARK_WIDTH, color);
}

void Marks::Circle(Vec2 center, float radius, Color color) {
    DrawLoop(_canvas, EllipseOutline(center, Vec2(radius)), MARK_WIDTH, color);
}

void Marks::Disc(Vec2 center, float radius, Color color) {
    _canvas.FillPolygon(EllipseOutline(center, Vec2(radius)), color);
}

void Marks::Box(const Rect& box, Color color) {
    DrawLoop(_canvas, BoxOutline(box), MARK_WIDTH, color);
}

}  // namespace vermel
