#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"

namespace vermel {

/// After a random time lifts one of two bars by a unit and lowers the other.
class Stage106 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("barLeft", _barLeft);
        settings.Require("barRight", _barRight);
        settings.AddRange("minTime", _minTime, "maxTime", _maxTime);
    }

    void OnStarted() override {
        After(Random::Range(_minTime, _maxTime), [this] {
            const float lift = Random::Range(0, 100) <= 50 ? -1 : 1;
            Tween::MoveYTo(*_barLeft, _barLeft->Position().y + lift, SECONDS);
            Tween::MoveYTo(*_barRight, _barRight->Position().y - lift, SECONDS);
        });
    }

private:
    static constexpr float SECONDS = 0.5f;

    Ref<SceneObject> _barLeft, _barRight;
    float _minTime = 0;
    float _maxTime = 0;
};
REGISTER_COMPONENT(Stage106);

/// Slides two bars to and fro along slopes of 30 degrees, the top one downhill and the bottom one uphill.
class Stage117 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("topBar", _topBar);
        settings.Require("botBar", _botBar);
    }

    void OnStarted() override {
        After(WAITING_TIME, [this] {
            Shuttle(*_topBar, Vec2(2, -2 * TAN_30) * Random::Range(0.95f, 1.05f));
            Shuttle(*_botBar, Vec2(2, 2 * TAN_30) * Random::Range(1.25f, 1.5f));
        });
    }

private:
    static constexpr float WAITING_TIME = 0.1f;
    static constexpr float STROKE_SECONDS = 0.75f;
    static constexpr float TAN_30 = 0.57735026f;

    static void Shuttle(SceneObject& bar, Vec2 reach) {
        const Vec2 home = bar.Position();
        Sequence(bar)
            .Add(Tween::MoveTo(bar, home + reach, STROKE_SECONDS))
            .Add(Tween::MoveTo(bar, home, STROKE_SECONDS))
            .Loops(Tween::FOREVER);
    }

    Ref<SceneObject> _topBar, _botBar;
};
REGISTER_COMPONENT(Stage117);

/// Draws a bar away to the left after five seconds.
class Stage175Dorv : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("leftBar", _leftBar); }

    void OnStarted() override { Sequence(*this).Wait(5).Add(Tween::MoveXTo(*_leftBar, -3, 0.5f)); }

private:
    Ref<SceneObject> _leftBar;
};
REGISTER_COMPONENT(Stage175Dorv);

/// Sets two waiting lines moving after a random time. Either may be left out.
class Stage2LineBar : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("tweenLineLeft", _tweenLineLeft);
        settings.Add("tweenLineRight", _tweenLineRight);
    }

    void OnStarted() override {
        After(Random::Range(3.3f, 4.5f), [this] {
            for (const auto& tween : {_tweenLineLeft, _tweenLineRight})
                if (tween) tween->SetEnabled(true);
        });
    }

private:
    Ref<PositionTween> _tweenLineLeft, _tweenLineRight;
};
REGISTER_COMPONENT(Stage2LineBar);

}  // namespace vermel
