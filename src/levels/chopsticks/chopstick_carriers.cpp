#include "common/ui_adjuster.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_components.h"
#include "play/strand/udon.h"

namespace vermel {

/// Marks a chopstick.
class ChopStickVermel : public Component {};
REGISTER_COMPONENT(ChopStickVermel);

/// Chopsticks that wander left and right with a strand until they drop it.
class ChopstickCarrier : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rigidBody", _rigidBody);
        settings.Require("jointDistance", _jointDistance);
        settings.Require("leftHashi", _leftHashi);
        settings.Require("rightHashi", _rightHashi);
        settings.Require("udon", _udon);
        settings.Add("randomValue", randomValue);
    }

    void OnFrame() override {
        if (!_shouldUpdate) return;
        _velocity = {Lerp(_velocity.x, _constantVecity.x, Time::Delta()), 0};
        _rigidBody->SetVelocity(_velocity);

        const float x = _rigidBody->Position().x;
        if (x <= _limitLeft && _constantVecity.x < 0) _constantVecity.x = DrawSpeed();
        if (x > _limitRight && _constantVecity.x > 0) _constantVecity.x = -DrawSpeed();
    }

    /// Stops and lets the strand fall from rest.
    void Animation() {
        _shouldUpdate = false;
        _rigidBody->SetVelocity({});
        for (const auto& hashi : {_leftHashi, _rightHashi}) {
            hashi->Get<CircleCollider>()->SetEnabled(true);
            hashi->Get<Rigidbody>()->SetType(BodyType::Static);
        }
        Destroy(_jointDistance);
        if (!_udon) return;
        for (const auto& picture : _udon->Object().GetAllInChildren<SpriteRenderer>()) picture->SetSortingOrder(0);
        for (const auto& tip : _udon->Object().GetAllInChildren<Rigidbody>()) {
            tip->SetVelocity({});
            tip->SetAngularVelocity(0);
        }
    }

protected:
    /// Sets off to the left after a delay.
    Routine startMove(float delay, float speedFactor) {
        _constantVecity = {-DrawSpeed() * speedFactor, 0};
        _velocity = _rigidBody->Velocity();
        for (const auto& hashi : {_leftHashi, _rightHashi}) hashi->Get<Rigidbody>()->SetType(BodyType::Kinematic);
        co_await Seconds(delay);
        _shouldUpdate = true;
    }

    Ref<Rigidbody> _rigidBody;
    // The turning lines. The carrier eases round, so it passes them a little.
    float _limitLeft = -0.5f;
    float _limitRight = 2;

private:
    float DrawSpeed() const { return Random::Range(randomValue.x, randomValue.y); }

    Ref<DistanceJoint> _jointDistance;
    Ref<SceneObject> _leftHashi;
    Ref<SceneObject> _rightHashi;
    Ref<Udon> _udon;
    Vec2 randomValue{0.5f, 1};  // The range of its speed.
    Vec2 _constantVecity;       // What it eases towards.
    Vec2 _velocity;
    bool _shouldUpdate = false;
};

/// A carrier that drops its strand when it pleases.
class Stage15 : public ChopstickCarrier {
public:
    void Describe(Settings& settings) override {
        ChopstickCarrier::Describe(settings);
        settings.Require("iphonePos", _iphonePos);
        settings.Require("ipadPos", _ipadPos);
    }

    void Expose(Operations& operations) override {
        operations.Add("SetIphonePos", this, &Stage15::SetIphonePos);
        operations.Add("SetIpadPos", this, &Stage15::SetIpadPos);
    }

    void OnStarted() override {
        _rigidBody->Object().SetPosition(UIAdjuster::IsIpad() ? _ipadPos : _iphonePos);
        Start(Carry());
    }

    void SetIphonePos() { _iphonePos = _rigidBody->Position(); }
    void SetIpadPos() { _ipadPos = _rigidBody->Position(); }

private:
    Routine Carry() {
        co_await startMove(0.5f, 1);
        co_await Seconds(float(Random::Range(10, 16)));
        Animation();
    }

    Vec2 _iphonePos;
    Vec2 _ipadPos;
};
REGISTER_COMPONENT(Stage15);

/// A carrier that drops its strand when it is told to.
class Stage34 : public ChopstickCarrier {
public:
    void Describe(Settings& settings) override {
        ChopstickCarrier::Describe(settings);
        settings.Add("limitLeft", _limitLeft);
        settings.Add("limitRight", _limitRight);
        settings.Add("speedFactor", SpeedFactor);
    }

    void OnStarted() override { Start(startMove(Random::Range(0.5f, 2.f), SpeedFactor)); }

private:
    float SpeedFactor = 1;  // Up to the first turn.
};
REGISTER_COMPONENT(Stage34);

/// Has one of the level's carriers drop its strand.
class Stage34Manager : public Component {
public:
    void OnStarted() override {
        _listChopsticksWithUdon = FindAll<Stage34>();
        Start(makeUdonFall());
    }

private:
    Routine makeUdonFall() {
        co_await Seconds(float(Random::Range(10, 14)));
        Random::Pick(_listChopsticksWithUdon)->Animation();
    }

    std::vector<Ref<Stage34>> _listChopsticksWithUdon;
};
REGISTER_COMPONENT(Stage34Manager);

/// A button that a strand presses once. Only a main one makes its carrier drop.
class CraneSwitch : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("isMain", IsMain);
        settings.Require("chopStick", ChopStick);
    }

    void OnContactEnter(const Contact& contact) override {
        if (!contact.other.Object().NameContains("Tip") || !std::exchange(_canShoot, false)) return;
        PositionTween::Begin(Object(), 0, {});
        if (IsMain) ChopStick->Animation();
    }

    bool IsMain = false;

private:
    Ref<Stage34> ChopStick;
    bool _canShoot = true;
};
REGISTER_COMPONENT(CraneSwitch);

/// Makes one of its switches the main one.
class ButtonChopstickController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("chopstick", Chopstick); }
    void OnStarted() override { Random::Pick(Chopstick)->IsMain = true; }

private:
    std::vector<Ref<CraneSwitch>> Chopstick;
};
REGISTER_COMPONENT(ButtonChopstickController);

}  // namespace vermel
