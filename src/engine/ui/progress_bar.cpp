/*
 * Shows a value by resizing and moving a fill widget.
 */
#include "engine/ui/progress_bar.h"

namespace vermel {

void ProgressBar::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Require("fill", _fill);
    settings.Add("value", _value);
}

void ProgressBar::OnCreated() {
    Widget::OnCreated();
    SetValue(_value);
}

void ProgressBar::SetValue(float value) {
    _value = Clamp01(value);
    const Vec2 size = Size() * Vec2(_value, 1);
    _fill->SetEnabled(_value > 0);
    _fill->SetSize(size);
    // In a bar 200 wide the value 0.25 gives a fill 50 wide at -75, which runs from -100 to -50.
    _fill->Object().SetLocalPosition({(size.x - Size().x) / 2, 0});
}

REGISTER_COMPONENT(ProgressBar);

}  // namespace vermel
