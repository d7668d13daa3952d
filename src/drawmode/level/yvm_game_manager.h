#pragma once

#include <optional>

#include "app/singleton_component.h"
#include "engine/render/sprite.h"
#include "menus/draw_mode_link.h"
#include "play/hud/alert_popup_controller.h"

namespace vermel {

/// The play of one draw-mode level: it loads the level on top of "YVM_Game", records a clear with its stars and
/// picture, and starts a failed level again.
class YVMGameManager : public SingletonComponent<YVMGameManager>, public DrawModeLevel, public ShopPopupOwner {
public:
    /// The screen is a tablet's, or as wide.
    static bool IsWideScreen();

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnCreated() override;
    void OnStarted() override;
    /// Going to the background during play opens the pause panel, whose resume gives back the time scale.
    void OnApplicationPause(bool paused) override;

    bool IsPlayingGame() const { return _isPlayingGame; }
    // Playing again after the end would let a fallen strand end a cleared level a second time, as failed.
    void SetPlayingGame(bool isPlaying) { _isPlayingGame = isPlaying && !_outcome; }
    int UdonGetGoalNeed() const { return _udonGetGoalNeed; }
    /// Whether the level was cleared, once it has ended.
    std::optional<bool> Outcome() const { return _outcome; }

    void Begin() { SetPlayingGame(true); }
    void Pause();
    void Resume();
    /// The first call decides.
    void GameEnd(bool isClear) override;
    void ShowShopPopup(bool isShow, int price) override;

    /// Takes the picture at the end of the frame.
    void ScreenShotNow(bool needToSave);
    /// Saves this level's picture and goes on to the next level.
    Routine SeqScreenShot();

    void ShowSkipPopup();
    void NoThank();
    void SkipStage();
    void SkipPopupCountDownEnd();

    Event<> OnPause;
    Event<> OnResume;
    Event<bool> OnGameEnd;
    Event<int> OnChangeScore;
    int CurrentUdonGet = 0;
    /// The level's own scene has started.
    bool loadStageDone = false;
    /// A strand has touched fire.
    bool udonWasFired = false;

private:
    void GameStart();
    void CheckSaveStar();
    void SaveTexture();
    Routine Capture(bool needToSave);

    bool _isPlayingGame = false;
    int _udonGetGoalNeed = 1;
    std::optional<bool> _outcome;
    Ref<SceneObject> _confettiEffect;
    Ref<AlertPopupController> alertShop;
    std::optional<Image> _screenShot;
};

/// Holds the panels of the draw mode's level UI.
class YVMGameUIManager : public SingletonComponent<YVMGameUIManager> {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnCreated() override { DestroyIfDuplicate(); }

    Ref<SceneObject> PausePanel() const { return _pausePanel; }
    Ref<SceneObject> ShopItemPanel() const { return _shopItemPanel; }
    Ref<SceneObject> SkipPopup() const { return _skipPopup; }

    void HidePausePanel();
    void ResumeTouched();
    void TitleTouched();

private:
    Ref<SceneObject> _pausePanel;
    Ref<SceneObject> _shopItemPanel;
    Ref<SceneObject> _skipPopup;
};

}  // namespace vermel
