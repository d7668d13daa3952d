#include "engine/host/input.h"

#include <optional>
#include <utility>

#include "engine/core/per_run.h"

namespace vermel {
namespace {

/// A finger from its press until the frame after its release has been shown.
struct Finger {
    long pointer;
    Vec2 pressedAt;
    Vec2 latest;
    /// How the host said that it ended.
    std::optional<TouchPhase> ending;
    /// What the game last saw of it.
    std::optional<Touch> shown;

    bool HasShownEnd() const { return shown && shown->phase == ending; }
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    float wheel = 0;
    float nextWheel = 0;
    Vec2 wheelPosition;
};
PerRun<State> state;

Finger* FindDown(long pointer) {
    for (Finger& finger : state->fingers)
        if (finger.pointer == pointer && !finger.ending) return &finger;
    return nullptr;
}

int FreeFingerId() {
    int id = 0;
    while (std::ranges::any_of(state->fingers,
                               [&](const Finger& finger) { return finger.shown && finger.shown->fingerId == id; }))
        ++id;
    return id;
}

Touch NextTouch(const Finger& finger) {
    if (!finger.shown) return {FreeFingerId(), TouchPhase::Began, finger.pressedAt, {}};
    const Vec2 delta = finger.latest - finger.shown->position;
    // The last stretch of a flick is shown as a move before the finger lifts.
    const TouchPhase phase = delta != Vec2() && finger.ending != TouchPhase::Cancelled
                                 ? TouchPhase::Moved
                                 : finger.ending.value_or(TouchPhase::Stationary);
    return {finger.shown->fingerId, phase, finger.latest, delta};
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}
float Input::Wheel() {
    return state->wheel;
}
Vec2 Input::WheelPosition() {
    return state->wheelPosition;
}

void Input::Press(long pointer, Vec2 position) {
    if (!FindDown(pointer)) state->fingers.push_back({pointer, position, position});
}

void Input::Drag(long pointer, Vec2 position) {
    if (Finger* finger = FindDown(pointer)) finger->latest = position;
}

void Input::Release(long pointer, Vec2 position) {
    Drag(pointer, position);
    if (Finger* finger = FindDown(pointer)) finger->ending = TouchPhase::Ended;
}

void Input::CancelAll() {
    for (Finger& finger : state->fingers)
        if (!finger.ending) finger.ending = TouchPhase::Cancelled;
}

void Input::Scroll(float notches, Vec2 position) {
    state->nextWheel += notches;
    state->wheelPosition = position;
}

void Input::BeginFrame() {
    state->wheel = std::exchange(state->nextWheel, 0);
    std::erase_if(state->fingers, [](const Finger& finger) { return finger.HasShownEnd(); });

    state->touches.clear();
    std::vector<long> pointersShown;
    for (Finger& finger : state->fingers) {
        // A pointer pressed again waits until its earlier touch is over, or it would read as a second finger.
        if (std::ranges::count(pointersShown, finger.pointer) > 0) continue;
        pointersShown.push_back(finger.pointer);
        finger.shown = NextTouch(finger);
        state->touches.push_back(*finger.shown);
    }
}

}  // namespace vermel
