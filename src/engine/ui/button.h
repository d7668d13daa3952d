#pragma once

#include "engine/ui/pointer.h"

namespace vermel {

/// A touch area that is clicked. The pictures below it are its look: while it is held its `face` sinks, or without one
/// they all shrink a little, and they fade while it is not interactable.
///
/// A click runs `onClick` and then the operation "OnClick" of the components beside it.
class Button : public Widget, public PointerReceiver {
public:
    /// Before any button's click is carried out.
    static inline Event<> OnAnyClick;

    Button() { _blocksTouches = true; }

    void Describe(Settings& settings) override;
    void OnDisabled() override { SetPressed(false); }
    void OnPointer(const PointerEvent& event) override;
    GroupEffect Effect() const override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    Actions onClick;
    Event<> OnClicked;

private:
    void SetPressed(bool pressed);

    Ref<SceneObject> _face;
    float _sink = 8;
    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace vermel
