#pragma once

#include "app/singleton_component.h"

namespace vermel {

class FadeTransition;

/// Every scene change of the game goes through here.
class SceneNavigator : public SingletonComponent<SceneNavigator> {
public:
    /// At once: no fade, no save, and the time scale stays as it is.
    void MoveToScene(const std::string& setSceneName);
    /// Through black, restoring the time scale and saving. Dropped while another change is darkening.
    void MoveSceneFade(const std::string& setSceneName);
    /// On top of the loaded scenes.
    void AddScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName);

    bool IsFading() const { return _isFading; }
    /// The scene that was active when the last change was asked for.
    const std::string& BeforeSceneName() const { return _beforeSceneName; }
    void SetBeforeSceneName(std::string name) { _beforeSceneName = std::move(name); }
    std::string CurrentSceneName() const;
    int CurrentSceneNo() const;
    /// How often the title was left.
    int TitleCount() const { return _titleCount; }

    /// The fade's call when the screen is dark.
    void FadeOutEnd();

    /// Just before a faded change loads its target.
    Event<> OnFinishedFadeOut;
    /// Every loaded scene, with its build index.
    Event<int> OnLoadedScene;

protected:
    void Init() override;

private:
    void Depart(const std::string& target);
    bool IsLoadSceneDue() const;

    bool _isFading = false;
    std::string _afterSceneName;
    std::string _beforeSceneName;
    int _titleCount = 0;
    Ref<FadeTransition> _fadeTransition;
};

}  // namespace vermel
