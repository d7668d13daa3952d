/*
 * Turns pointer events into press, drag and pinch events. OnPointer passes each event to its
 * handler, and the press and drag handlers keep the state flags. A pinch has no pointer event of
 * its own: it begins inside OnDrag and ends inside OnPress.
 */
#include "common/fall_through_catcher.h"

namespace vermel {

void FallThroughCatcher::OnCreated() {
    if (!DestroyIfDuplicate()) Pointers::SetFallThrough(Object());
}

void FallThroughCatcher::OnPointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Press: return OnPress(true);
        case PointerEvent::Kind::Release: return OnPress(false);
        case PointerEvent::Kind::DragStart: return OnDragStart();
        case PointerEvent::Kind::Drag: return OnDrag(event.delta);
        case PointerEvent::Kind::DragEnd: return OnDragEnd();
        case PointerEvent::Kind::Click: return OnClick();
        case PointerEvent::Kind::DoubleClick: return OnDoubleClick();
        case PointerEvent::Kind::Scroll: return OnScroll(event.delta.y);
    }
}

void FallThroughCatcher::OnPress(bool pressed) {
    _isPressing = pressed;
    onPress.Raise(pressed);
    (pressed ? onPressStart : onPressEnd).Raise();
    // The exchange must come last: it clears the flag, which has to stay set while two pointers
    // remain.
    if (!pressed && Pointers::Count() <= 1 && std::exchange(_isPinching, false)) onPinchEnd.Raise();
}

void FallThroughCatcher::OnDrag(Vec2 delta) {
    if (!std::exchange(_isDragging, true)) return;
    Pointers::Count() < 2 ? onDrag.Raise(delta) : OnPinch();
}

void FallThroughCatcher::OnDragEnd() {
    _isDragging = false;
    onDragEnd.Raise();
}

void FallThroughCatcher::OnPinch() {
    const float distance = Distance(Pointers::PositionOf(0), Pointers::PositionOf(1));
    if (!std::exchange(_isPinching, true)) {
        _initialDistanceOfPinch = distance;
        onPinchStart.Raise();
    }
    // Fingers first measured 200 apart and now 300 apart give 1.5; the first value of a pinch is
    // 1.
    onPinch.Raise(distance / _initialDistanceOfPinch);
}

REGISTER_COMPONENT(FallThroughCatcher);

}  // namespace vermel
