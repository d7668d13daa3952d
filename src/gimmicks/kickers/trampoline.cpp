/*
 * Sets up a sheet of jointed bodies at creation and damps it at each physics step; separately,
 * drops a strand that hangs from two joints. The sheet's settings overwrite those of the hinges,
 * springs and bodies below it, and the bodies are kept in a list for the steps. The strand's
 * release is one routine, started with a random delay and a random side.
 */
#include "gimmicks/kickers/trampoline.h"

#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "play/strand/udon.h"

namespace vermel {

void Trampoline::Describe(Settings& settings) {
    settings.Add("enableHinge", _enableHinge);
    settings.Add("hingeAutoConnect", _hingeAutoConnect);
    settings.Add("hingeConnectAnchor", _hingeConnectAnchor);
    settings.Add("hingeAngle", _hingeAngle);
    settings.Add("enableSpring", _enableSpring);
    settings.Add("springDamping", _springDamping);
    settings.Add("springFrequency", _springFrequency);
    settings.Add("physicsMaterial", _physicsMaterial);
    settings.Add("mass", _mass);
    settings.Add("isLockX", _isLockX);
    settings.Add("dampingRatio", _dampingRatio);
}

void Trampoline::OnCreated() {
    for (const auto& hinge : Object().GetAllInChildren<HingeJoint>()) {
        hinge->SetEnabled(_enableHinge);
        hinge->SetAutoAnchor(_hingeAutoConnect);
        hinge->SetConnectedAnchor(_hingeConnectAnchor);
        hinge->SetLimits(-_hingeAngle, _hingeAngle);
    }
    for (const auto& spring : Object().GetAllInChildren<SpringJoint>()) {
        spring->SetEnabled(_enableSpring);
        spring->SetDampingRatio(_springDamping);
        spring->SetFrequency(_springFrequency);
    }
    // Left unset, the circles keep their own material.
    if (_physicsMaterial)
        for (const auto& circle : Object().GetAllInChildren<CircleCollider>()) circle->SetMaterial(*_physicsMaterial);
    _rigidbodies = Object().GetAllInChildren<Rigidbody>();
    for (const auto& body : _rigidbodies) {
        body->SetMass(_mass);
        body->SetDrag(0);
        body->SetAngularDrag(0);
        if (_isLockX) body->SetConstraints({.freezeX = true});
    }
}

void Trampoline::OnPhysicsStep() {
    // Damps both axes, whether the body is rising or falling. The ratio works per step, not per
    // second: at 0.92 a speed of 10 becomes 9.2, then about 8.46. A listed body may be gone by
    // now.
    for (const auto& body : _rigidbodies)
        if (body && body->Object().LocalPosition().y > 0) body->SetVelocity(body->Velocity() * _dampingRatio);
}

REGISTER_COMPONENT(Trampoline);

/// Holds a strand by both ends, then lets go of one and, a moment later, of the other.
class TrampolineController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udon", _udon);
        settings.Require("leftJoint", _leftJoint);
        settings.Require("rightJoint", _rightJoint);
    }

    void OnStarted() override {
        _udon->SetGoalTipNum(int(Tips().size()));
        const float delay = Random::Range(2.f, 4.f);
        Start(Break(delay, Random::Range(0, 2) == 1));
    }

private:
    static constexpr float FALLING_GRAVITY = 3;
    static constexpr float SWING_SECONDS = 0.5f;

    std::vector<Ref<Rigidbody>> Tips() const { return _udon->Object().GetAllInChildren<Rigidbody>(); }

    Routine Break(float delay, bool isLeftFirst) {
        co_await Seconds(delay);
        // The strand may have gone during the wait.
        if (!_udon) co_return;
        // The gravity is raised before the first joint goes, so the strand swings on the other one
        // at its new weight for half a second. The second joint goes 2.5 to 4.5 s after the start.
        for (const auto& tip : Tips()) tip->SetGravityScale(FALLING_GRAVITY);
        Destroy(isLeftFirst ? _leftJoint : _rightJoint);
        co_await Seconds(SWING_SECONDS);
        Destroy(isLeftFirst ? _rightJoint : _leftJoint);
    }

    Ref<Udon> _udon;
    Ref<DistanceJoint> _leftJoint;
    Ref<DistanceJoint> _rightJoint;
};
REGISTER_COMPONENT(TrampolineController);

}  // namespace vermel
