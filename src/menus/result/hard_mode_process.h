#pragma once

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "menus/result/skin_preview.h"

namespace vermel {

/// The hard mode's progress towards its next milestone skin. It hides itself in the other modes.
class HardModeProcess : public Component {
public:
    // The catalogue names of a milestone's skin.
    static std::string GetSpriteCylinderNameByIndex(int index);
    static std::string GetCylinderNameByIndex(int index, bool isBack);

    void Describe(Settings& settings) override;
    /// After the result screen has unlocked the next stage.
    RunOrder Order() const override { return RunOrder::Late; }
    void OnStarted() override;

    void CheckShowTopFrameForHard();

    /// Follows the next milestone rather than the highest unlocked stage.
    bool ForEnding = false;

private:
    void UpdateCurrentHardProcess();
    void UpdateCurrentHardProcessEnding();
    void Fill(int group, int skinsWon);

    Ref<Label> _lblStageClear;
    Ref<ProgressBar> _currentProcessBar;
    Ref<Label> _lblCylinderArchive;
    Ref<SkinPreview> _spriteCylinder;
    Ref<SceneObject> _elementNotClearAll;
    Ref<SceneObject> _clearAllElement;
};

}  // namespace vermel
