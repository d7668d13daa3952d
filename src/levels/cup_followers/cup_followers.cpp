#include "common/transform_extension.h"
#include "engine/core/component.h"

namespace vermel {
namespace {

/// Slides a pair of bars sideways at half the cup's pace.
class SlidingBars : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("cylinder", _cylinder);
        settings.Require("leftBar", _leftBar);
        settings.Require("rightBar", _rightBar);
    }

protected:
    enum class Way { WithCup = 1, AgainstCup = -1 };

    void Slide(SceneObject& bar, Way way, float home = 0) const {
        TransformExtension::SetPositionX(bar, home + float(way) * _cylinder->Position().x / 2);
    }

    Ref<SceneObject> _leftBar;
    Ref<SceneObject> _rightBar;

private:
    Ref<SceneObject> _cylinder;
};

}  // namespace

/// Two gates: the upper one goes with the cup and the lower one against it.
class Stage172Dorv : public SlidingBars {
public:
    void Describe(Settings& settings) override {
        SlidingBars::Describe(settings);
        settings.Require("leftTopBar", _leftTopBar);
        settings.Require("rightTopBar", _rightTopBar);
    }

    void OnFrame() override {
        Slide(*_leftBar, Way::AgainstCup, -BAR_X);
        Slide(*_rightBar, Way::AgainstCup, BAR_X);
        Slide(*_leftTopBar, Way::WithCup, -BAR_X);
        Slide(*_rightTopBar, Way::WithCup, BAR_X);
    }

private:
    static constexpr float BAR_X = 3.75f;

    Ref<SceneObject> _leftTopBar;
    Ref<SceneObject> _rightTopBar;
};
REGISTER_COMPONENT(Stage172Dorv);

/// Two bars that part as the cup leaves the middle.
class Stage173Dorv : public SlidingBars {
public:
    void OnFrame() override {
        Slide(*_leftBar, Way::WithCup);
        Slide(*_rightBar, Way::AgainstCup);
    }
};
REGISTER_COMPONENT(Stage173Dorv);

/// Carries the shooter along with the cup.
class Stage27 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonCylinder", UdonCylinder);
        settings.Require("udonShooter", UdonShooter);
    }

    void OnCreated() override { offset = UdonCylinder->Position() - UdonShooter->Position(); }
    void OnFrame() override { UdonShooter->SetPosition(UdonCylinder->Position() - offset); }

private:
    Ref<SceneObject> UdonCylinder;
    Ref<SceneObject> UdonShooter;
    Vec2 offset;
};
REGISTER_COMPONENT(Stage27);

}  // namespace vermel
