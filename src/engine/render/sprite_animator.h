#pragma once

#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Shows runs of pictures on a sprite renderer, in scaled time. It starts in its first state.
///
///     SpriteAnimator:
///       states:
///         - {name: Rest, frames: [Cat/Rest]}
///         - {name: Twitch, frames: [Cat/Ear1, Cat/Ear2], fps: 8, next: Rest}
///
/// Settings: states (name, frames, fps, loop, next), renderer (its own object's by default). A state that neither loops
/// nor has a next one stays on its last picture.
class SpriteAnimator : public Component {
public:
    /// From its first picture. Throws for an unknown name.
    void Play(std::string_view state);
    /// Empty before the first state begins.
    std::string_view CurrentState() const { return _state ? _state->name : std::string_view(); }

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnFrame() override;

private:
    struct State {
        void Describe(Settings& settings);

        std::string name;
        std::vector<Sprite> frames;
        float fps = 12;
        bool loop = false;
        std::string next;
    };

    void Show();

    std::vector<State> _states;
    Ref<SpriteRenderer> _renderer;

    const State* _state = nullptr;
    /// In pictures from the state's start.
    float _position = 0;
};

}  // namespace vermel
