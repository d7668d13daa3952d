#pragma once

#include <optional>

#include "app/singleton_component.h"
#include "play/scriptable_data.h"

namespace vermel {

class CircularTimer;
class Label;

/// The play of one main-mode or hard-mode level: it loads the level on top of the "Game" scene, pauses it, ends it
/// once, and hands the outcome to the result screen, offering a failed level a skip first.
class GameManager : public SingletonComponent<GameManager> {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;

    bool IsPlayingGame() const { return _isPlayingGame; }
    void SetPlayingGame(bool isPlaying) { _isPlayingGame = isPlaying; }
    /// How many real strands clear the level.
    int UdonGetGoalNeed() const { return _udonGetGoalNeed; }
    void SetUdonGetGoalNeed(int count) { _udonGetGoalNeed = count; }
    const std::optional<ScriptableData>& ScriptableObjectData() const { return _scriptableObjectData; }
    /// Whether the level was cleared, once it has ended.
    std::optional<bool> Outcome() const { return _outcome; }

    void Begin() { _isPlayingGame = true; }
    /// Stops time and shows the pause panel. It does not raise `OnPause`.
    void Pause();
    /// Leaves the time scale alone; the pause panel's button is `GameUIManager::ResumeTouched`.
    void Resume();
    /// The first call decides. One made while the level is paused is ignored.
    void GameEnd(bool isClear);

    // The ways out of the skip offer.
    void SkipStage();
    void SkipStageNew();
    void NoThank() { ShowResult(); }
    void SkipPopupCountDownEnd() { ShowResult(); }

    Event<> OnPause;
    Event<> OnResume;
    Event<bool> OnGameEnd;
    Event<int> OnChangeScore;
    /// Real strands counted in so far.
    int CurrentUdonGet = 0;

private:
    void ShowLabelsOfLanguage();
    void GameStart();
    Routine HandOver(int stage, bool isClear);
    void ShowSkipPopup();
    void RewardAfterWatchVideo(bool isComplete);
    void FinishedPlayingMovieAd(const std::string& isSuccess);
    static void ShowResult();

    bool _isPlayingGame = false;
    int _skipCoin = 300;
    int _udonGetGoalNeed = 1;
    std::optional<ScriptableData> _scriptableObjectData;
    std::optional<bool> _outcome;

    Ref<SceneObject> _gameOverLine;
    Ref<SceneObject> _confettiEffect;
    Ref<Label> _skipLabel2;
    Ref<Label> _jSkipLabel2;
    Ref<SceneObject> _labelsForJapanese;
    Ref<SceneObject> _labelsForOther;
    Ref<Label> _alertLabel1;
    Ref<Label> _alertLabel2;
    Ref<CircularTimer> _countDownTimer;
};

}  // namespace vermel
