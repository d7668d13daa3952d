#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vermel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. The mouse is a finger too.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the lower left.
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

class Input {
public:
    /// In the order in which the fingers came down. Every touch has one frame as `Began` and a later one as `Ended` or
    /// `Cancelled`, however short it was.
    static const std::vector<Touch>& Touches();
    /// Notches of the mouse wheel in this frame, upward positive, and where the pointer was.
    static float Wheel();
    static Vec2 WheelPosition();

    // The host's side. `pointer` is the host's own name for a finger; what it reports shows from the next frame on.
    static void Press(long pointer, Vec2 position);
    static void Drag(long pointer, Vec2 position);
    static void Release(long pointer, Vec2 position);
    static void CancelAll();
    static void Scroll(float notches, Vec2 position);

    /// The frame loop's side.
    static void BeginFrame();
};

}  // namespace vermel
