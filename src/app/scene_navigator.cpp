/*
 * Changes scenes either at once or behind a black fade drawn by a component on the same object. A
 * faded change stores its target, darkens the screen, and is called back in `FadeOutEnd`, which
 * loads the target and starts the lightening. `_isFading` and `_afterSceneName` carry the request
 * between those steps, so an immediate change can cancel a pending one by clearing the flag.
 */
#include "app/scene_navigator.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/project_setting.h"
#include "common/time_extension.h"
#include "engine/core/scenes.h"
#include "engine/host/device.h"
#include "engine/render/overlay.h"

namespace vermel {

/// The black over the screen during a faded change. It runs in real time.
class FadeTransition : public Component {
public:
    // Starts from clear, even if the previous fade is still lightening.
    void FadeOut() {
        _fadeAlpha = 0;
        _status = Status::FadeOut;
    }

    void FadeIn() { _status = Status::FadeIn; }

    // The status is set before the call, because the navigator answers with `FadeIn`, which sets
    // it again. Set afterwards, it would overwrite that and leave the screen black.
    void FadeOutEnd() {
        _status = Status::WaitFadeIn;
        Get<SceneNavigator>()->FadeOutEnd();
    }

    void FadeInEnd() { _status = Status::WaitFadeOut; }

    void OnFrame() override {
        // At 60 frames a second a step is about 0.083, so each half of the fade takes some 12
        // frames.
        const float step = Time::UnscaledDelta() / FADE_TIME;
        if (_status == Status::FadeOut && (_fadeAlpha += step) >= 1)
            FadeOutEnd();
        else if (_status == Status::FadeIn && (_fadeAlpha -= step) <= 0)
            FadeInEnd();
    }

    // `WaitFadeIn` still draws, which keeps the screen black until the lightening starts. Alpha
    // can overshoot 0 or 1 by part of a step, hence the clamp.
    void OnOverlayDraw(Overlay& overlay) override {
        if (_status != Status::WaitFadeOut)
            overlay.Fill({{}, Device::Current().ScreenSize()}, {0, 0, 0, Clamp01(_fadeAlpha)});
    }

private:
    enum class Status { WaitFadeOut, FadeOut, WaitFadeIn, FadeIn };
    static constexpr float FADE_TIME = 0.2f;

    Status _status = Status::WaitFadeOut;
    float _fadeAlpha = 0;
};

// The fade must sit on this object, as it finds the navigator with `Get`.
void SceneNavigator::Init() {
    _fadeTransition = Object().Add<FadeTransition>();
    Scenes::OnLoaded.Add(this, [this](int buildIndex) { OnLoadedScene.Raise(buildIndex); });
}

void SceneNavigator::MoveToScene(const std::string& setSceneName) {
    // A fade already darkening then finds the flag cleared and only lightens again, without a
    // second load.
    _isFading = false;
    Depart(setSceneName);
    Scenes::Load(_afterSceneName);
}

void SceneNavigator::MoveSceneFade(const std::string& setSceneName) {
    if (std::exchange(_isFading, true)) return;
    // When the "Load" scene steps in, its name is the one stored, not the requested one.
    Depart(IsLoadSceneDue() ? SceneName::LOAD : setSceneName);
    _fadeTransition->FadeOut();
}

void SceneNavigator::FadeOutEnd() {
    // An immediate change may have overtaken the fade; the screen must clear all the same.
    if (std::exchange(_isFading, false)) {
        TimeExtension::RestoreTimeScale();
        OnFinishedFadeOut.Raise();
        Scenes::Load(_afterSceneName);
    }
    _fadeTransition->FadeIn();
}

void SceneNavigator::AddScene(const std::string& sceneName) {
    Scenes::LoadAdditive(sceneName);
}

void SceneNavigator::LoadScene(const std::string& sceneName) {
    _afterSceneName = sceneName;
    _beforeSceneName = CurrentSceneName();
    Scenes::Load(sceneName);
}

void SceneNavigator::UnloadScene(const std::string& sceneName) {
    Scenes::Unload(sceneName);
}

std::string SceneNavigator::CurrentSceneName() const {
    return Scenes::ActiveName();
}

int SceneNavigator::CurrentSceneNo() const {
    return Scenes::ActiveIndex();
}

// Must run before the load, while the scene being left is still the active one.
void SceneNavigator::Depart(const std::string& target) {
    _afterSceneName = target;
    _beforeSceneName = CurrentSceneName();
    if (_beforeSceneName == SceneName::TITLE) ++_titleCount;
}

// With `LoadStageNo` 6 the divisor is 5: stages 6 and 11 give 5 % 5 and 10 % 5, both 0, and are
// due; stage 7 gives 1 and is not. Stage 1 would also give 0, so it is excluded by name.
bool SceneNavigator::IsLoadSceneDue() const {
    const int stage = CacheData::StageNo();
    if (ProjectSetting::GameType() != GameType::LevelSelect || stage == 1 ||
        (stage - 1) % (ProjectSetting::LoadStageNo() - 1) != 0)
        return false;
    return CurrentSceneName() == SceneName::LEVEL_SELECT ||
           (CurrentSceneName() == SceneName::RESULT && CacheData::IsClear());
}

}  // namespace vermel
