#include "common/support_shuffle.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Tips its curves over towards the middle, one after another in a random order.
class Stage77 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("curves", _curves); }

    void OnStarted() override {
        SupportShuffle::Shuffle(_curves);
        Sequence turns(*this);
        for (const auto& curve : _curves) {
            turns.Wait(curve == _curves.front() ? Random::Range(2.25f, 2.5f) : Random::Range(0.5f, 1.f));
            turns.Call([curve] { Turn(*curve); });
        }
    }

private:
    static void Turn(SceneObject& curve) {
        const float x = curve.LocalPosition().x;
        const bool poursLeft = x == 0 ? Random::Coin() : x > 0;
        Tween::LocalRotateTo(curve, poursLeft ? 90 : -90, 1);
    }

    std::vector<Ref<SceneObject>> _curves;
};
REGISTER_COMPONENT(Stage77);

/// Tips two curves at the same moment, the first to the left and the second to the right.
class Stage78 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("curves", _curves); }

    void OnStarted() override {
        Sequence(*this)
            .Wait(Random::Range(4.f, 5.5f))
            .Add(Tween::LocalRotateTo(*_curves.at(0), TILT, 1))
            .Join(Tween::LocalRotateTo(*_curves.at(1), -TILT, 1));
    }

private:
    static constexpr float TILT = 60;

    std::vector<Ref<SceneObject>> _curves;
};
REGISTER_COMPONENT(Stage78);

/// Swings two bars open downwards, like the doors of a hatch.
class StagePoolBalls : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("timeDelay", _timeDelay);
        settings.Require("barLeft", _barLeft);
        settings.Require("barRight", _barRight);
    }

    void OnStarted() override {
        After(_timeDelay, [this] {
            Tween::RotateTo(*_barLeft, -90, SWING_SECONDS).With(Ease::OutSine);
            Tween::RotateTo(*_barRight, 90, SWING_SECONDS).With(Ease::OutSine);
        });
    }

private:
    static constexpr float SWING_SECONDS = 2;

    float _timeDelay = 4;
    Ref<SceneObject> _barLeft, _barRight;
};
REGISTER_COMPONENT(StagePoolBalls);

}  // namespace vermel
