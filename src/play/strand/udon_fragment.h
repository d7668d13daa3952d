#pragma once

#include "engine/render/sprite_renderer.h"

namespace vermel {

class Udon;

/// One piece of a strand: a tip, which reports the cup and the game-over line, or a display piece between two tips.
class UdonFragment : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override;
    void OnFrame() override { Follow(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// Gives a tip its real or decoy look and the corrections of single levels.
    void Init(bool isFake, bool isHidden);
    /// Turns a tip into a picture without a body that keeps between two tips.
    void SetDisplayType(Ref<SceneObject> previousTip, Ref<SceneObject> nextTip);
    void SetDisplayType(Ref<SceneObject> previousTip, Ref<SceneObject> nextTip, bool is1of3);
    void UpdateSkin();

    bool IsDisplayType() const { return _isDisplayType; }
    Ref<SceneObject> GetPreviousTips() const { return _previousTip; }
    Ref<SceneObject> GetNextTip() const { return _nextTip; }

    bool NoChangeSkin = false;
    /// Of a strand that the level scene places; it takes the skin when it starts.
    bool IsStaticUdon = false;

protected:
    /// None for a piece that was cut from its strand.
    Ref<Udon> Strand() const;
    virtual bool IsFlattened() const;

private:
    void Follow();

    Material _normalMaterial;
    Material _fakeMaterial;
    Ref<SceneObject> _previousTip;
    Ref<SceneObject> _nextTip;
    bool _isDisplayType = false;
    bool _isGoal = false;
    bool _is1of3 = true;
};

}  // namespace vermel
