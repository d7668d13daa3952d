/*
 * Works out a widget's rectangle, from its set size or from the whole screen, in the object's own
 * space and in points.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui_root.h"

namespace vermel {

void Widget::Describe(Settings& settings) {
    Renderer::Describe(settings);
    settings.Add("size", _size);
    settings.Add("fullScreen", _isFullScreen);
    settings.Add("blocksTouches", _blocksTouches);
}

Rect Widget::Frame() const {
    // Taking the screen back into the object's space lets Bounds map it forth again and cover the
    // screen wherever the object sits.
    return _isFullScreen ? Object().LocalToWorld().Inverse().Bounds(UiRoot::Area()) : Rect::Around({}, _size);
}

Rect Widget::Bounds() const {
    return Object().LocalToWorld().Bounds(Frame());
}

void Panel::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Add("clips", _clips);
}

REGISTER_COMPONENT(Widget);
REGISTER_COMPONENT(Panel);

}  // namespace vermel
