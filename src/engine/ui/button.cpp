/*
 * Turns pointer events into a held state and a click, and shows the held and inactive states. A
 * change of either flag ends in SetPressed, which moves the face and then tints the veil. Effect
 * gives the group its fade where there is no veil and its shrink where there is no face.
 */
#include "engine/ui/button.h"

namespace vermel {
namespace {

constexpr float PRESSED_SCALE = 0.93f;
constexpr float INACTIVE_OPACITY = 0.5f;
constexpr Color PRESSED_VEIL = Color::Hex(0x3a2a22, 0.16f);
constexpr Color INACTIVE_VEIL = Color::Hex(0x969490, 0.68f);

}  // namespace

void Button::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Add("onClick", onClick);
    settings.Add("face", _face);
    settings.Add("sink", _sink);
    settings.Add("veil", _veil);
    settings.Add("interactable", _isInteractable);
    settings.Add("pressFeedback", _hasPressFeedback);
}

void Button::OnPointer(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    if (!_isInteractable) return;
    if (event.kind == Press || event.kind == Release) SetPressed(event.kind == Press && _hasPressFeedback);
    if (event.kind != Click) return;

    onClick.Run();
    OnClicked.Raise();
    SendMessage(Object(), "OnClick");
}

Widget::GroupEffect Button::Effect() const {
    return {.opacity = GetColor().a * (_isInteractable || _veil ? 1 : INACTIVE_OPACITY),
            .scale = _isPressed && !_face ? PRESSED_SCALE : 1};
}

void Button::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    // Once this is false a release is no longer heard, so a held button has to come up here.
    SetPressed(_isPressed && interactable);
}

void Button::SetPressFeedback(bool hasFeedback) {
    _hasPressFeedback = hasFeedback;
    SetPressed(_isPressed && hasFeedback);
}

void Button::SetPressed(bool pressed) {
    // The face moves only when the state changes, so a second release does not lift it by another
    // `_sink`.
    if (std::exchange(_isPressed, pressed) != pressed && _face)
        _face->SetLocalPosition(_face->LocalPosition() + Vec2(0, pressed ? -_sink : _sink));
    // Runs without a change too, since SetInteractable counts on it to grey the veil.
    TintVeil();
}

void Button::TintVeil() {
    if (!_veil) return;
    _veil->SetEnabled(_isPressed || !_isInteractable);
    _veil->SetColor(_isPressed ? PRESSED_VEIL : INACTIVE_VEIL);
}

REGISTER_COMPONENT(Button);

}  // namespace vermel
