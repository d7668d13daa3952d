/*
 * Measures and draws text in a style that takes its colour from the renderer. Frame and Draw use
 * the same Style and ShrinkFor, so the frame keeps to the text as drawn.
 */
#include "engine/ui/label.h"

namespace vermel {

Label::Label() {
    SetColor(_style.color);
}

void Label::Describe(Settings& settings) {
    // A label's frame is its text's, so it takes none of a widget's settings of size.
    Renderer::Describe(settings);  // NOLINT(bugprone-parent-virtual-call)
    settings.Add("text", _text);
    settings.Add("fontSize", _style.size);
    settings.Add("outline", _style.outline);
    settings.Add("outlineColor", _style.outlineColor);
    settings.Add("align", _style.align);
    settings.Add("maxWidth", _maxWidth);
    settings.Add("wraps", _wraps);
}

TextStyle Label::Style() const {
    TextStyle style = _style;
    style.color = GetColor();
    // The outline fades with the text: at half alpha, a solid outline is drawn at half too.
    style.outlineColor.a *= style.color.a;
    style.wrapWidth = _wraps ? _maxWidth : 0;
    return style;
}

Rect Label::Frame() const {
    Vec2 size = MeasureText(_text, Style());
    size *= ShrinkFor(size.x);
    // Left-aligned text 200 wide with a limit of 100 is halved and then shifted by 50, so its
    // frame runs from 0 to 100.
    const float shift = _style.align == TextAlign::Center ? 0 : _style.align == TextAlign::Left ? 0.5f : -0.5f;
    return Rect::Around({shift * size.x, 0}, size);
}

void Label::Draw(Canvas& canvas) {
    const float shrink = _maxWidth > 0 ? ShrinkFor(MeasureText(_text, Style()).x) : 1;
    canvas.DrawText(_text, Object().LocalToWorld() * Affine::Of({}, 0, Vec2(shrink)), Style());
}

REGISTER_COMPONENT(Label);

}  // namespace vermel
