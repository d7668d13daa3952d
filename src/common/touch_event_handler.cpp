/*
 * Turns the pointer events of one widget into press, drag and pinch events. OnPointer sorts them
 * by kind, and _draggingDataDict keeps the latest event of each dragging finger. Its size decides
 * in ContinueDrag whether a movement belongs to a drag or, from two fingers on, to a pinch.
 */
#include <map>

#include "app/singleton_component.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace vermel {

/// Tells of the presses, drags and pinches on the widget beside it.
class TouchEventHandler : public SingletonComponent<TouchEventHandler>, public PointerReceiver {
public:
    void OnPointer(const PointerEvent& event) override {
        using enum PointerEvent::Kind;
        if (event.kind == Press || event.kind == Release) SetPressing(event.kind == Press);
        if (event.kind == DragStart) BeginDrag(event);
        if (event.kind == Drag) _isDragging ? ContinueDrag(event) : BeginDrag(event);
        if (event.kind == DragEnd) {
            EndDrag();
            // Forgetting the finger lets the next movement of a remaining one count as a drag and
            // end the pinch.
            _draggingDataDict.erase(event.fingerId);
        }
    }

    bool IsPressing() const { return _isPressing; }
    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }

    Event<bool> onPress;
    Event<> onBeginPress, onEndPress, onBeginDrag, onEndDrag, onBeginPinch, onEndPinch;
    /// In screen pixels, and in world units.
    Event<Vec2> onDrag;
    Event<Vec3> onDragIn3D;
    /// The change of the distance between the fingers, in pixels.
    Event<float> onPinch;

private:
    // Without a main camera the point is the origin.
    static Vec2 WorldPoint(const PointerEvent& event) {
        return Camera::Main() ? Camera::Main()->ScreenToWorld(event.position) : Vec2();
    }

    void SetPressing(bool isPressing) {
        _isPressing = isPressing;
        (isPressing ? onBeginPress : onEndPress).Raise();
        onPress.Raise(isPressing);
        // Waits until at most one dragging finger is recorded; the exchange clears the flag, so
        // one pinch ends once.
        if (!isPressing && _draggingDataDict.size() <= 1 && std::exchange(_isPinching, false)) onEndPinch.Raise();
    }

    void BeginDrag(const PointerEvent& event) {
        // A finger that joins a running drag keeps its world point, but onBeginDrag is raised
        // again.
        if (!std::exchange(_isDragging, true)) _beforeTapWorldPoint = WorldPoint(event);
        onBeginDrag.Raise();
        _draggingDataDict[event.fingerId] = event;
    }

    void EndDrag() {
        _isDragging = false;
        onEndDrag.Raise();
    }

    void ContinueDrag(const PointerEvent& event) {
        _draggingDataDict[event.fingerId] = event;
        if (_draggingDataDict.size() >= 2) {
            EndDrag();
            Pinch();
            return;
        }
        // A second finger may touch the screen without dragging here; movement is then recorded
        // but not reported.
        if (Input::Touches().size() > 1) return;
        if (std::exchange(_isPinching, false)) {
            // Clearing the flag makes BeginDrag take a new world point, so the first step after a
            // pinch does not jump from the old one.
            _isDragging = false;
            onEndPinch.Raise();
            BeginDrag(event);
        }
        onDrag.Raise(event.delta);
        const Vec2 before = std::exchange(_beforeTapWorldPoint, WorldPoint(event));
        onDragIn3D.Raise({_beforeTapWorldPoint - before, 0});
    }

    void Pinch() {
        // Needs two entries. The map is ordered by finger id, so the two lowest ids are measured
        // and further fingers ignored.
        const auto first = _draggingDataDict.begin();
        const float distance = Distance(first->second.position, std::next(first)->second.position);
        const float before = std::exchange(_beforeDistanceOfPinch, distance);
        // The first measurement only sets the base: distances of 100 and then 130 raise
        // onBeginPinch, then onPinch with 30.
        std::exchange(_isPinching, true) ? onPinch.Raise(distance - before) : onBeginPinch.Raise();
    }

    bool _isPressing = false;
    bool _isDragging = false;
    bool _isPinching = false;
    Vec2 _beforeTapWorldPoint;
    float _beforeDistanceOfPinch = 0;
    std::map<int, PointerEvent> _draggingDataDict;
};
REGISTER_COMPONENT(TouchEventHandler);

}  // namespace vermel
