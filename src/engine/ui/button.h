#pragma once

#include "engine/ui/pointer.h"

namespace vermel {

/// A touch area that is clicked. The pictures below it are its look. While it is held its `face` sinks, or without one
/// they all shrink a little. Its `veil`, a white shape over the face, darkens it while it is held and greys it while it
/// is not interactable; without one it fades.
///
/// A click runs `onClick` and then the operation "OnClick" of the components beside it.
class Button : public Widget, public PointerReceiver {
public:
    Button() { _blocksTouches = true; }

    void Describe(Settings& settings) override;
    void OnCreated() override { TintVeil(); }
    void OnDisabled() override { SetPressed(false); }
    void OnPointer(const PointerEvent& event) override;
    GroupEffect Effect() const override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Without it a press shows nothing, though the click still comes.
    void SetPressFeedback(bool hasFeedback);

    Actions onClick;
    Event<> OnClicked;

private:
    void SetPressed(bool pressed);
    void TintVeil();

    Ref<SceneObject> _face;
    Ref<Renderer> _veil;
    float _sink = 8;
    bool _isInteractable = true;
    bool _hasPressFeedback = true;
    bool _isPressed = false;
};

}  // namespace vermel
