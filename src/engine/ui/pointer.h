#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// What a finger, or the mouse wheel, did to whatever it came down on.
struct PointerEvent {
    enum class Kind { Press, DragStart, Drag, DragEnd, Release, Click, DoubleClick, Scroll };

    Kind kind = Kind::Press;
    int fingerId = 0;
    // In screen pixels. For `Scroll`, `delta.y` is the notches.
    Vec2 position;
    Vec2 delta;
};

/// A component that hears the touches on its object's widget.
class PointerReceiver {
public:
    virtual void OnPointer(const PointerEvent& event) = 0;

protected:
    ~PointerReceiver() = default;
};

/// Hands each touch to the topmost widget under it that blocks touches. A drag inside a scroll view goes to the view
/// and clicks nothing.
class Pointers {
public:
    /// None where a touch would fall through.
    static Ref<Widget> WidgetAt(Vec2 pixel);
    /// Gets the touches that hit no widget.
    static void SetFallThrough(Ref<SceneObject> receiver);

    /// The fingers that are down; one that is lifting no longer counts.
    static int Count();
    /// Where a finger is, in screen pixels; (0, 0) for one that is not down.
    static Vec2 PositionOf(int fingerId);

    /// The frame loop's side.
    static void Dispatch();
};

}  // namespace vermel
