#pragma once

#include "app/singleton_component.h"
#include "engine/physics/physics.h"

namespace vermel {

class LineObject;
class YVMUdonSpawn;

/// The player's pencil. It draws the primary pointer's way as a stroke, stops it at bodies, and lets it fall when the
/// finger lifts. The first stroke's end sets the level going.
class PencilManager : public SingletonComponent<PencilManager> {
public:
    /// The template of a stage's hint line, or none.
    static Ref<SceneObject> HintOf(int stage);
    /// What stops a stroke.
    static QueryFilter Obstacles();
    static float AngleBetweenVector2(Vec2 from, Vec2 to) { return AngleOf(to - from); }

    void Describe(Settings& settings) override;
    void OnStarted() override;
    void OnFrame() override;

    /// A stroke that touches the shown hint is replaced by it.
    void ShowHint();
    void SetMainUdon(Ref<YVMUdonSpawn> udonSpawn) { myMainUdon = udonSpawn; }

    /// The first stroke has ended.
    bool isPlaying = false;
    bool isDrawFinished = true;
    /// In world units of stroke.
    float usedInk = 0;
    /// A gate holds the strands until the level is going.
    bool needFadeOutGate = false;
    /// The screen has been touched.
    bool stopTutorial = false;

private:
    void Press(Vec2 point);
    void Hold(Vec2 point, Vec2 pixel);
    void Lift();
    void DrawOrWait(Vec2 point);
    bool IsShownHint(const Collider& collider) const;
    void CheckDrawNearlyHintOK_DisableHintCollder();
    void ActiveHint();

    Ref<SceneObject> myPencil;
    Ref<LineObject> myLineObject;
    Ref<YVMUdonSpawn> myMainUdon;
    /// Points from where a blocked stroke stopped to the finger.
    Ref<SceneObject> overlapLine;
    float _maxInk = 14;

    std::vector<Ref<LineObject>> myLineList;
    Vec2 _stopPoint;
    Vec2 _lastTouch;
    bool isOverlapObject = false;
    bool needCreateLineObject = false;  // True once this touch has its stroke.
    bool touchBeginOnBlock = false;

    Ref<LineObject> hintObject;
    bool isShowHint = false;
    bool isDrawNearlyWithHint = false;
};

}  // namespace vermel
