/*
 * Moves a content object within a view by finger, wheel and scroll bar. Pointer events collect
 * drags and mark the hold, and OnLateFrame turns them into a speed and a position that it clamps
 * between the Ends. A bar's SetValue raises OnChanged, which leaves a wanted value for the view's
 * next late step. The view answers with Show, which raises nothing, so the two do not call each
 * other in a circle.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/ui_root.h"

namespace vermel {
namespace {

constexpr float POINTS_PER_NOTCH = 110;
constexpr float FRICTION = 3.5f;         // The part of its speed that a flung list loses each second, compounded.
constexpr float SPEED_SMOOTHING = 0.4f;  // How much of a held list's speed comes from the latest frame.
constexpr float SLOWEST_GLIDE = 10;

}  // namespace

void ScrollBar::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Add("thumb", _thumb);
    settings.Add("value", _value);
    settings.Add("onChange", onChange);
}

// A bar 20 by 200 with a thumb 20 by 40 gives (0, -160): the value 0 is at the top and travel runs
// down.
Vec2 ScrollBar::Travel() const {
    const Vec2 room = Size() - (_thumb ? _thumb->Size() : Vec2());
    return Size().x > Size().y ? Vec2(room.x, 0) : Vec2(0, -room.y);
}

void ScrollBar::OnPointer(const PointerEvent& event) {
    const Vec2 travel = Travel();
    // Without travel the division below would be by zero.
    if ((event.kind != PointerEvent::Kind::Press && event.kind != PointerEvent::Kind::Drag) || travel == Vec2()) return;
    const Vec2 point = Object().ToLocal(UiRoot::ToScreen().Inverse().Point(event.position));
    // With a travel of (0, -160), a touch at y = 40 gives -6400 / 25600 + 0.5 = 0.25.
    SetValue(Dot(point, travel) / Dot(travel, travel) + 0.5f);
}

void ScrollBar::SetValue(float value) {
    // Comes first, so that listeners get the clamped value.
    Show(value);
    OnChanged.Raise(_value);
    onChange.Run();
}

void ScrollBar::Show(float value) {
    _value = Clamp01(value);
    if (_thumb) _thumb->Object().SetLocalPosition(Travel() * (_value - 0.5f));
}

void ScrollView::Describe(Settings& settings) {
    Panel::Describe(settings);
    settings.Require("content", _content);
    settings.Add("scrollBar", _scrollBar);
    settings.Add("horizontal", _isHorizontal);
    settings.Add("padding", _padding);
}

void ScrollView::OnCreated() {
    Panel::OnCreated();
    if (!_scrollBar) return;
    _scrollBar->OnChanged.Add(this, &ScrollView::ScrollTo);
    if (_scrollBar->Value() != 0) ScrollTo(_scrollBar->Value());
}

void ScrollView::SetContentPosition(float position) {
    Vec2 local = _content->LocalPosition();
    local[Axis()] = position;
    _content->SetLocalPosition(local);
}

void ScrollView::OnPointer(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    if (event.kind == Press || event.kind == Release) _isHeld = event.kind == Press;
    if (event.kind == Press || event.kind == Scroll) _speed = 0;
    // Several moves may come in one frame, so they add up until the late step. The inverse turns
    // screen pixels into the view's own units.
    if (event.kind == Drag)
        _draggedThisFrame += (UiRoot::ToScreen() * Object().LocalToWorld()).Inverse().Vector(event.delta)[Axis()];
    if (event.kind == Scroll)
        SetContentPosition(ContentPosition() + event.delta.y * POINTS_PER_NOTCH * (_isHorizontal ? 1 : -1));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    // A held list that stops moving loses speed each frame, from 1000 to 600 and then 360, so a
    // pause before the lift takes the fling away. The test of `dragged` keeps the last move of a
    // finger that lifted in this frame.
    if (seconds > 0 && (_isHeld || dragged != 0))
        _speed = Lerp(_speed, dragged / seconds, SPEED_SMOOTHING);
    else
        _speed = std::abs(_speed) > SLOWEST_GLIDE ? _speed * std::exp(-FRICTION * seconds) : 0;

    float position = ContentPosition() + (_isHeld || dragged != 0 ? dragged : _speed * seconds);
    // Ends measures every widget in the content, so a list at rest skips it. `_settledAt` is empty
    // at first, which lets the first frame through.
    if (position == _settledAt && !_wantedValue) return;

    const auto [first, last] = Ends();
    if (_wantedValue) {
        position = Lerp(first, last, *std::exchange(_wantedValue, {}));
        _speed = 0;
    }
    // In a horizontal view `first` is the larger, and std::clamp needs its bounds in order.
    _settledAt = std::clamp(position, std::min(first, last), std::max(first, last));
    SetContentPosition(*_settledAt);
    if (_scrollBar) _scrollBar->Show(first != last ? (*_settledAt - first) / (last - first) : 0);
}

std::pair<float, float> ScrollView::Ends() const {
    std::optional<Rect> reach;
    const Affine toView = Object().LocalToWorld().Inverse();
    for (const auto& widget : _content->GetAllInChildren<Widget>()) {
        const Rect bounds = (toView * widget->Object().LocalToWorld()).Bounds(widget->Frame());
        reach = reach.value_or(bounds).Including(bounds.min).Including(bounds.max);
    }
    // With no widgets to measure, or a view scaled flat, which has no inverse, both ends are the
    // present position and the content stays.
    if (!reach || Cross(Object().LocalToWorld().x, Object().LocalToWorld().y) == 0)
        return {ContentPosition(), ContentPosition()};

    // Where the content stands when its low edge, or its high edge, meets the frame's.
    const float low = ContentPosition() + (Frame().min - reach->min)[Axis()] + _padding;
    const float high = ContentPosition() + (Frame().max - reach->max)[Axis()] - _padding;
    // In a vertical view from -100 to 100 with a padding of 20, content at 0 that reaches from
    // -450 to 50 has the ends 30 and 370. A reach from 0 to 50 gives 30 twice, so a short list
    // rests at the top.
    return _isHorizontal ? std::pair(low, std::min(low, high)) : std::pair(high, std::max(low, high));
}

REGISTER_COMPONENT(ScrollBar);
REGISTER_COMPONENT(ScrollView);

}  // namespace vermel
