#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace vermel {

/// Tunes the chain of bodies below it into a trampoline, drops the strand on it, and then vanishes from under it.
class TrampolineExtend : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("vermel", Vermel);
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

    void OnCreated() override {
        TuneJoints();
        TuneBodies();
        After(2.5f, [this] { EnableVermel(); });
        After(4.25f, [this] { Object().SetActive(false); });
    }

    void OnPhysicsStep() override {
        for (const auto& body : _rigidbodies)
            if (body->Object().LocalPosition().y > 0) body->SetVelocity(body->Velocity() * _dampingRatio);
    }

    void EnableVermel() {
        Vermel->SetPosition({Random::Range(-1, 1), Vermel->Position().y});
        Vermel->SetActive(true);
    }

private:
    void TuneJoints() {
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
    }

    void TuneBodies() {
        if (_physicsMaterial)
            for (const auto& circle : Object().GetAllInChildren<CircleCollider>())
                circle->SetMaterial(*_physicsMaterial);
        _rigidbodies = Object().GetAllInChildren<Rigidbody>();
        for (const auto& body : _rigidbodies) {
            body->SetMass(_mass);
            body->SetDrag(0);
            body->SetAngularDrag(0);
            if (_isLockX) body->SetConstraints({.freezeX = true});
        }
    }

    Ref<SceneObject> Vermel;
    bool _enableHinge = true;
    bool _hingeAutoConnect = true;
    Vec2 _hingeConnectAnchor{0.25f, 0};
    float _hingeAngle = 0;
    bool _enableSpring = true;
    float _springDamping = 1;
    float _springFrequency = 40;
    std::optional<PhysicsMaterial> _physicsMaterial;
    float _mass = 1;
    bool _isLockX = true;
    float _dampingRatio = 0.92f;  // Of the speed of a body above the rest line, each step.
    std::vector<Ref<Rigidbody>> _rigidbodies;
};
REGISTER_COMPONENT(TrampolineExtend);

}  // namespace vermel
