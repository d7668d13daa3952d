/*
 * Gives other level code one place to reach the panels and popups, which it shows or hides itself
 * through the returned references. Only the stage number and the pause buttons have their
 * behaviour here.
 */
#pragma once

#include "app/singleton_component.h"

namespace vermel {

class Label;
class Picture;

/// Holds the parts of the level UI, and answers the pause panel's buttons.
class GameUIManager : public SingletonComponent<GameUIManager> {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnCreated() override;

    Ref<SceneObject> PausePanel() const { return _pausePanel; }
    Ref<SceneObject> ShopItemPanel() const { return _shopItemPanel; }
    Ref<SceneObject> SkipPopup() const { return _skipPopup; }
    Ref<SceneObject> AlertPopup() const { return _alertPopup; }
    Ref<SceneObject> Help() const { return _help; }

    void SetStageNoLabel(int stageNo);
    void ResumeTouched();
    /// Leaves the level.
    void TitleTouched();

private:
    Ref<SceneObject> _pausePanel;
    Ref<SceneObject> _shopItemPanel;
    Ref<SceneObject> _skipPopup;
    Ref<SceneObject> _alertPopup;
    Ref<Label> _stageNoLabel;
    Ref<SceneObject> _help;
    // Gets its home picture in `OnCreated` when the mode is not hard.
    Ref<Picture> _spriteSelect;
};

}  // namespace vermel
