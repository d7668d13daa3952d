/*
 * Fades a panel's alpha over time, one fade at a time. `Begin` finds or adds the fader, `Play`
 * sets the starting alpha, and `OnFrame` steps it to the end, then disables the fader and runs the
 * callback.
 */
#include "common/canvas_fader.h"

namespace vermel {

Ref<CanvasFader> CanvasFader::Begin(SceneObject& target, bool isFadeOut, float duration, bool ignoreTimeScale,
                                    std::function<void()> onFinished) {
    const auto fader = target.Get<CanvasFader>() ? target.Get<CanvasFader>() : target.Add<CanvasFader>();
    fader->Play(isFadeOut, duration, ignoreTimeScale, std::move(onFinished));
    return fader;
}

// Replaces a fade still under way: alpha jumps to the new start and the old callback is dropped
// without being called.
void CanvasFader::Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished) {
    SetEnabled(true);
    if (!_canvasGroup) _canvasGroup = Get<Panel>() ? Get<Panel>() : Object().Add<Panel>();
    _canvasGroup->SetAlpha(isFadeOut ? 1 : 0);
    _fadeState = isFadeOut ? FadeState::FadeOut : FadeState::FadeIn;
    _duration = duration;
    _ignoreTimeScale = ignoreTimeScale;
    _onFinished = std::move(onFinished);
}

void CanvasFader::OnFrame() {
    if (_fadeState == FadeState::None) return;
    const bool isFadeIn = _fadeState == FadeState::FadeIn;
    // A duration of 0 or less gives a full step, so the fade ends in its first frame.
    const float step = _duration > 0 ? (_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) / _duration : 1;
    const float opacity = Clamp01(_canvasGroup->GetColor().a + (isFadeIn ? step : -step));
    _canvasGroup->SetAlpha(opacity);
    // The exact comparison works because `Clamp01` pins the last step to 0 or 1.
    if (opacity != (isFadeIn ? 1 : 0)) return;

    // The callback comes last, since it may begin the next fade.
    _fadeState = FadeState::None;
    SetEnabled(false);
    if (const auto onFinished = std::exchange(_onFinished, {})) onFinished();
}

REGISTER_COMPONENT(CanvasFader);

}  // namespace vermel
