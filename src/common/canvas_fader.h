#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// Fades the `Panel` beside it in or out, adding one where there is none.
class CanvasFader : public Component {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    /// Plays the fader of `target`, added if need be.
    static Ref<CanvasFader> Begin(SceneObject& target, bool isFadeOut, float duration, bool ignoreTimeScale = true,
                                  std::function<void()> onFinished = {});
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale = true, std::function<void()> onFinished = {});

    void OnFrame() override;

private:
    Ref<Panel> _canvasGroup;
    FadeState _fadeState = FadeState::None;
    float _duration = 0;
    bool _ignoreTimeScale = true;
    std::function<void()> _onFinished;
};

}  // namespace vermel
