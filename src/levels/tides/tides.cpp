#include "common/transform_extension.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace vermel {
namespace {

/// Water that rises and sinks between two heights until its time is up, and then drains away for good.
class Tide : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("water", _water); }

protected:
    struct Course {
        float riseSpeed;
        float sinkSpeed;
        float highY;
    };

    void Flow(const Course& course, float seconds) {
        _currentTime += seconds;
        if (_currentTime > _endTime) return TransformExtension::AddPositionY(*_water, -DRAIN_SPEED * seconds);

        TransformExtension::AddPositionY(*_water, (_isMovingUp ? course.riseSpeed : -course.sinkSpeed) * seconds);
        const float y = _water->Position().y;
        _isMovingUp = _isMovingUp ? y <= course.highY : y < LOW_Y;
    }

    float _endTime = 0;

private:
    static constexpr float LOW_Y = -7;
    static constexpr float DRAIN_SPEED = 20;

    Ref<SceneObject> _water;
    bool _isMovingUp = true;
    float _currentTime = 0;
};

}  // namespace

/// A gentle tide that drains at a random time.
class Stage174Dorv : public Tide {
public:
    void OnStarted() override { _endTime = Random::Range(7.f, 9.f); }
    void OnPhysicsStep() override { Flow({.riseSpeed = 0.5f, .sinkSpeed = 0.5f, .highY = -4}, Time::FixedStep()); }
};
REGISTER_COMPONENT(Stage174Dorv);

/// A quick, high tide that drains after eight seconds.
class Stage179Dorv : public Tide {
public:
    void OnStarted() override { _endTime = 8; }
    void OnFrame() override { Flow({.riseSpeed = 1.5f, .sinkSpeed = 1, .highY = -2.5f}, Time::Delta()); }
};
REGISTER_COMPONENT(Stage179Dorv);

/// Pins the cup for the first seconds, and lets the water fall away a little later.
class Stage241Dorv : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("water", _water);
        settings.Require("cylinder", _cylinder);
        settings.Add("moveItem", _moveItem);
    }

    void OnStarted() override {
        Sequence(*this).Wait(Random::Range(5.5f, 6.f)).Add(Tween::MoveYTo(*_water, -26, 2.75f));
        Start(PinCup());
    }

private:
    Routine PinCup() {
        _cylinder->SetConstraints({.freezeX = true, .freezeY = true, .freezeRotation = true});
        for (float pinned = 0; pinned <= _moveItem; pinned += Time::FixedStep()) co_await PhysicsStep();
        _cylinder->SetConstraints({.freezeRotation = true});
    }

    Ref<SceneObject> _water;
    Ref<Rigidbody> _cylinder;
    float _moveItem = 3;  // Seconds for which the cup is pinned.
};
REGISTER_COMPONENT(Stage241Dorv);

}  // namespace vermel
