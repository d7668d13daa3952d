#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace vermel {

/// A hinged piece that holds still until something touches it, then whirls for a while and vanishes.
class SpiralController : public Component {
public:
    void OnStarted() override { Get<HingeJoint>()->SetUseLimits(true); }

    void OnContactEnter(const Contact&) override {
        if (std::exchange(_wasCollided, true)) return;
        Get<HingeJoint>()->SetUseLimits(false);
        Get<HingeJoint>()->SetMotorSpeed(WHIRL_SPEED);
        After(Random::Range(7.f, 12.f), [this] { Destroy(Object()); });
    }

private:
    static constexpr float WHIRL_SPEED = 300;

    bool _wasCollided = false;
};
REGISTER_COMPONENT(SpiralController);

/// Starts a hinge's motor when a strand enters its trigger, and changes its speed a moment later.
class MotorHingeJoint2DController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("revertMotorSpeed", revertMotorSpeed);
        settings.Add("durationWait", durationWait);
        settings.Require("hingeJoint2D", hingeJoint2D);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Tip") || std::exchange(_enableMotor, true)) return;
        hingeJoint2D->SetUseMotor(true);
        After(durationWait, [this] { hingeJoint2D->SetMotorSpeed(float(revertMotorSpeed)); });
    }

private:
    int revertMotorSpeed = 3000;
    float durationWait = 0.5f;
    Ref<HingeJoint> hingeJoint2D;
    bool _enableMotor = false;
};
REGISTER_COMPONENT(MotorHingeJoint2DController);

/// A trunk on a motor: it winds up slowly, holds for a long while, and flicks back.
class NoseElephantSimulator : public Component {
public:
    void OnStarted() override { Start(WindUpAndFlick(Get<HingeJoint>())); }

private:
    static constexpr float WIND_UP_SPEED = 100;
    static constexpr float FLICK_SPEED = -7000;

    static Routine WindUpAndFlick(Ref<HingeJoint> hinge) {
        co_await Seconds(3.7f);
        hinge->SetMotorSpeed(WIND_UP_SPEED);
        co_await Seconds(float(Random::Range(8, 12)));
        hinge->SetMotorSpeed(FLICK_SPEED);
    }
};
REGISTER_COMPONENT(NoseElephantSimulator);

}  // namespace vermel
