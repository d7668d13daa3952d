/*
 * Advances a position, counted in pictures, by time times fps and hands the picture under its
 * whole part to a sprite renderer. Enabling plays the first state, and a state that runs out
 * passes to its next one through `Play`.
 */
#include "engine/render/sprite_animator.h"

#include <fmt/core.h>

namespace vermel {

void SpriteAnimator::Play(std::string_view state) {
    const auto found = std::ranges::find(_states, state, &State::name);
    // A state without pictures is refused too, since `Show` needs one at position 0.
    if (found == _states.end() || found->frames.empty())
        throw Error(fmt::format("there is no animation \"{}\"", state));
    _state = &*found;
    _position = 0;
    Show();
}

void SpriteAnimator::State::Describe(Settings& settings) {
    settings.Require("name", name);
    settings.Require("frames", frames);
    settings.Add("fps", fps);
    settings.Add("loop", loop);
    settings.Add("next", next);
}

void SpriteAnimator::Describe(Settings& settings) {
    settings.Require("states", _states);
    settings.Add("renderer", _renderer);
}

void SpriteAnimator::OnEnabled() {
    if (!_states.empty()) Play(_states.front().name);
}

void SpriteAnimator::OnFrame() {
    if (!_state) return;
    const auto length = float(_state->frames.size());
    _position += Time::Delta() * _state->fps;
    // With 4 frames a position of 4.5 wraps to 0.5, so a looping state never reaches its `next`.
    if (_state->loop) _position = std::fmod(_position, length);
    if (_position < length) {
        Show();
    } else if (!_state->next.empty()) {
        Play(_state->next);
    }
}

void SpriteAnimator::Show() {
    if (!_renderer) _renderer = Get<SpriteRenderer>();
    _renderer->SetSprite(_state->frames.at(std::size_t(_position)));
}

REGISTER_COMPONENT(SpriteAnimator);

}  // namespace vermel
