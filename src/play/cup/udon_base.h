#pragma once

#include "engine/physics/rigidbody.h"

namespace vermel {

/// A component on a cup part that hides the skin's extra objects when the cup breaks.
class BreakableCupPart {
public:
    std::vector<Ref<SceneObject>> ListNeedHide;

protected:
    ~BreakableCupPart() = default;
};

/// The base of the goal cups. It dresses the cup's parts in the player's skin and applies the bought items.
///
/// Parts are known by their names, and each has its origin in the middle of its picture.
class UdonBase : public Component {
public:
    /// Raised for each part that the big item enlarges, with how far down the part moved.
    static inline Event<float> OnAdjustPosAfterScaleUpTranform;

    static bool IsCylinder(std::string_view name);
    static bool IsCylinderCut(std::string_view name);
    static bool IsCylinderNormal(std::string_view name) { return IsCylinder(name) && !IsCylinderCut(name); }
    static bool IsSpriteCylinderNormalBack(const SceneObject& picture);
    static bool IsSpriteCylinderNormalFront(const SceneObject& picture);
    static bool IsSpriteCylinderCutBack(const SceneObject& picture);
    static bool IsSpriteCylinderCutFront(const SceneObject& picture);
    /// How much larger the big item makes a part.
    static float FactoryRateScaleTranform(std::string_view /*name*/) { return 1.5f; }
    /// The world height of the first renderer on or below a part; 0 without one.
    static float HeightOf(const SceneObject& part);

    void Describe(Settings& settings) override;
    void OnCreated() override { DetectStaticUdon(); }
    void OnEnabled() override;
    void OnDisabled() override;

    /// The big item, once.
    virtual void ScaleUpTranform();
    /// The slow item, once.
    virtual void ScaleUpSpeed();

    // The first two choose the slow item's time scale.
    bool CorrectTimeStage = false;
    bool Correct2FishStage = false;
    bool CorrectBigBalloonStage = false;
    bool CorrectMultiTinyCylinderStage = false;

protected:
    /// The force of a drag, for each pixel and unit of mass.
    static constexpr float MOVE_SPEED = 330;

    virtual void CorrectStage(SceneObject& cylinder);
    /// The cup parts at any depth.
    std::vector<Ref<SceneObject>> Parts();
    /// Enlarges a part downward from its rim. Returns how far it moved down.
    float Enlarge(SceneObject& part);

    bool _wasScaleUpTranform = false;
    Ref<Rigidbody> _rigidbody2D;
    float _initialPosY = 0;

private:
    static void DetectStaticUdon();
    void ChangeSkin();
    void CheckAddCylinderEffect();
    /// The direct children that take a skin's extra objects.
    std::vector<Ref<SceneObject>> DecoratedParts() const;
    Ref<SceneObject> Decorate(SceneObject& part, std::string_view templatePath);

    bool _wasScaleUpSpeed = false;
    std::vector<Ref<SceneObject>> _decorations;
};

}  // namespace vermel
