/*
 * Follows each finger from press to lift and sends the object under it press, drag, release and
 * click events. Dispatch reads the frame's touches and hands them to Press, Move or Lift, which
 * share one record for each finger. The target is chosen at the press and changes only when a drag
 * is handed over to a scroll view. Widgets are found through UiRoot's list of what is shown.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"
#include "engine/host/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"

namespace vermel {
namespace {

using Kind = PointerEvent::Kind;

constexpr float DRAG_THRESHOLD = 14;  // Points. A tap is never quite still.
constexpr double DOUBLE_CLICK_SECONDS = 0.35;

// One finger that is down. `target` is empty when it hit no widget and there is no fall-through
// object; the finger still counts.
struct Record {
    Ref<SceneObject> target;
    bool fellThrough = false;
    Vec2 pressedAt;
    Vec2 position;
    bool isDragging = false;
};

struct State {
    std::map<int, Record> records;
    Ref<SceneObject> fallThrough;
    Ref<SceneObject> lastClicked;
    double lastClickTime = 0;
};
PerRun<State> state;

void Send(Ref<SceneObject> target, Kind kind, const Touch& touch) {
    if (!target || !target->IsActive()) return;
    // Whether a component is running is asked just before its call, so a handler can keep the
    // event from a later one by stopping it.
    for (const auto& component : target->GetAll<Component>())
        if (auto* receiver = dynamic_cast<PointerReceiver*>(component.Get()); receiver && component->IsRunning())
            Guarded(*component, [&] { receiver->OnPointer({kind, touch.fingerId, touch.position, touch.delta}); });
}

Ref<SceneObject> TargetAt(Vec2 pixel) {
    const auto widget = Pointers::WidgetAt(pixel);
    return widget ? Ref(widget->Object()) : state->fallThrough;
}

/// The scroll view that takes over drags from an object, or else the object itself.
Ref<SceneObject> DragTargetOf(Ref<SceneObject> target) {
    // A scroll bar keeps its own drags, even inside a scroll view.
    const auto view = target && !target->Get<ScrollBar>() ? target->GetInParents<ScrollView>() : nullptr;
    return view ? Ref(view->Object()) : target;
}

void Press(const Touch& touch) {
    const auto target = TargetAt(touch.position);
    state->records[touch.fingerId] = {target, target == state->fallThrough, touch.position, touch.position};
    Send(target, Kind::Press, touch);
}

void Move(Record& record, const Touch& touch) {
    record.position = touch.position;
    if (!record.isDragging) {
        // Play must answer the smallest move; only widgets wait to see whether it is a tap.
        const float threshold = record.fellThrough ? 0 : DRAG_THRESHOLD * UiRoot::ToScreen().x.x;
        // The threshold is set in points, so at 1.5 pixels a point a widget's drag starts beyond
        // 21 pixels.
        if (Distance(touch.position, record.pressedAt) <= threshold) return;
        record.isDragging = true;
        // The pressed object is released before the view is pressed, so a button in a list comes
        // up again when the list starts to move.
        if (const auto view = DragTargetOf(record.target); view != record.target) {
            Send(std::exchange(record.target, view), Kind::Release, touch);
            Send(view, Kind::Press, touch);
        }
        Send(record.target, Kind::DragStart, touch);
    }
    Send(record.target, Kind::Drag, touch);
}

// A copy, since the record leaves the table first.
void Lift(Record record, const Touch& touch) {  // NOLINT(performance-unnecessary-value-param)
    // Leaves the table before any handler runs, so that Pointers::Count no longer includes this
    // finger.
    state->records.erase(touch.fingerId);
    if (record.isDragging) Send(record.target, Kind::DragEnd, touch);
    Send(record.target, Kind::Release, touch);

    // A touch that fell through drags from the smallest move, so its distance from the press, and
    // not `isDragging`, decides whether it was a tap.
    const bool hasStrayed =
        record.fellThrough && Distance(touch.position, record.pressedAt) > DRAG_THRESHOLD * UiRoot::ToScreen().x.x;
    // A cancelled touch ends here with its release, as does one that lifts over another object.
    if (touch.phase != TouchPhase::Ended || hasStrayed || TargetAt(touch.position) != record.target) return;
    Send(record.target, Kind::Click, touch);
    // The second click of a pair sends Click as well, and DoubleClick after it.
    if (record.target == state->lastClicked && Time::UnscaledNow() - state->lastClickTime < DOUBLE_CLICK_SECONDS)
        Send(record.target, Kind::DoubleClick, touch);
    state->lastClicked = record.target;
    state->lastClickTime = Time::UnscaledNow();
}

}  // namespace

Ref<Widget> Pointers::WidgetAt(Vec2 pixel) {
    const Vec2 point = UiRoot::ToScreen().Inverse().Point(pixel);
    Ref<Widget> topmost;
    // Parents come before their children, so the last hit is the one on top. `item.effect` is left
    // out of the test, so the shrink of a held button does not change what it catches.
    for (const UiRoot::Shown& item : UiRoot::AllShown()) {
        auto* widget = dynamic_cast<Widget*>(item.renderer);
        if (widget && widget->BlocksTouches() && item.clip.Contains(point) && widget->Contains(point)) topmost = widget;
    }
    return topmost;
}

void Pointers::SetFallThrough(Ref<SceneObject> receiver) {
    state->fallThrough = receiver;
}

int Pointers::Count() {
    return int(state->records.size());
}

Vec2 Pointers::PositionOf(int fingerId) {
    const auto record = state->records.find(fingerId);
    return record != state->records.end() ? record->second.position : Vec2();
}

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        // The phases after Began need a record, so a finger whose start was not seen is passed
        // over until it begins again.
        const auto record = state->records.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began)
            Press(touch);
        else if (record != state->records.end() && touch.phase == TouchPhase::Moved)
            Move(record->second, touch);
        else if (record != state->records.end() && touch.phase != TouchPhase::Stationary)
            Lift(record->second, touch);
    }
    // The wheel has no press or record; it goes straight to the scroll view around whatever is
    // under it.
    if (Input::Wheel() != 0)
        Send(DragTargetOf(TargetAt(Input::WheelPosition())), Kind::Scroll,
             {.position = Input::WheelPosition(), .delta = {0, Input::Wheel()}});
}

}  // namespace vermel
