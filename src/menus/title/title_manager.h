#pragma once

#include "engine/core/component.h"
#include "save/common_define.h"

namespace vermel {

class Label;

/// The title screen: the ways into the three game modes, two of which come with progress, and the operations of its
/// developer panel.
class TitleManager : public Component {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnStarted() override;

    void NormalTouched();
    void HardTouched();
    void ButtonYVMTouched();
    void EndlessModeTouched();
    /// The level select starts its levels in the mode played last, so the button that opens it calls this first.
    void SetNormalMode();
    void OnBtnMoreGamesClick();

private:
    struct Unlock;

    void ChooseMainMode();

    void CheckShowNewText();
    void ShowCurrentUnlock();
    void CheckUnlockHardMode();
    void CheckUnlockDrawMode();
    void CheckUnlock(const Unlock& mode, SceneObject& button, SceneObject& marker);
    /// `outward` is -1 for a button that sways to the left of its marker, 1 for one that sways to the right.
    static Routine RunAnimationForButton(Ref<SceneObject> button, Ref<SceneObject> marker, float outward,
                                         bool isFirstTime);

    // For developers.
    void ExposeDeveloperOperations(Operations& operations);
    void AddUnlockLevels(int count);
    void UnlockUpTo(int stage);
    void ClearHardUpTo(int stage, int lastSkin);
    void ClearAllDrawMode();
    void ClearData();
    void ClosePopupInform();
    void TestFuntion() const;

    Ref<SceneObject> _newText;
    Ref<SceneObject> _newTextILoveVermel;
    Ref<SceneObject> _taptoStart;
    Ref<SceneObject> _btnDrawMode;
    Ref<SceneObject> _btnHardMode;
    Ref<SceneObject> _drawStarPos;
    Ref<SceneObject> _hardStartPos;
    Ref<SceneObject> BtnMoreGames;
    int _cStage = 1;
    Ref<Label> _lblCurrentUnlock;
};

}  // namespace vermel
