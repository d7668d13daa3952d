#pragma once

#include "app/singleton_component.h"
#include "engine/ui/pointer.h"

namespace vermel {

/// Gets every touch that hits no widget, and tells of it through events.
class FallThroughCatcher : public SingletonComponent<FallThroughCatcher>, public PointerReceiver {
public:
    void OnCreated() override;
    void OnPointer(const PointerEvent& event) override;

    bool IsPressing() const { return _isPressing; }
    bool IsPinching() const { return _isPinching; }
    bool IsDragging() const { return _isDragging; }
    /// False has the next drag message swallowed, as the first of every drag is.
    void SetIsDragging(bool isDragging) { _isDragging = isDragging; }

    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
    void OnDragStart() { onDragStart.Raise(); }
    void OnDragEnd();
    void OnClick() { onClick.Raise(); }
    void OnDoubleClick() { onDoubleClick.Raise(); }
    void OnScroll(float amount) { onScroll.Raise(amount); }
    // A touch screen has no cause for these.
    void OnSelect(bool selected) { onSelect.Raise(selected); }
    void OnDragOver(Ref<SceneObject> dragged) { onDragOver.Raise(dragged); }
    void OnDragOut(Ref<SceneObject> dragged) { onDragOut.Raise(dragged); }
    void OnDrop(Ref<SceneObject> dropped) { onDrop.Raise(dropped); }
    void OnHover(bool hovered) { onHover.Raise(hovered); }
    void OnKey(int key) { onKey.Raise(key); }
    void OnInput(const std::string& text) { onInput.Raise(text); }
    void OnTooltip(bool show) { onTooltip.Raise(show); }
    void OnSubmit() { onSubmit.Raise(); }

    /// One finger's movement in screen pixels.
    Event<Vec2> onDrag;
    /// The distance between two fingers against that at which the pinch began.
    Event<float> onPinch;
    Event<> onPressStart, onPressEnd, onClick, onDoubleClick, onDragStart, onDragEnd, onPinchStart, onPinchEnd,
        onSubmit;
    Event<bool> onPress, onSelect, onHover, onTooltip;
    Event<Ref<SceneObject>> onDragOver, onDragOut, onDrop;
    Event<float> onScroll;
    Event<int> onKey;
    Event<const std::string&> onInput;

private:
    void OnPinch();

    bool _isPinching = false;
    bool _isDragging = false;
    bool _isPressing = false;
    float _initialDistanceOfPinch = 0;
};

}  // namespace vermel
