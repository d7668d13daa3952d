#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"

namespace vermel {

/// A stiff ring of a strand rides on a rolling follower, and goes on alone from this object's trigger. The follower has
/// "Tip" in its name, to set the trigger off.
class StageCircleUdonRoll : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udon", _udon);
        settings.Require("tipFollow", _tipFollow);
    }

    void OnStarted() override {
        _listRigid = _udon->Object().GetAllInChildren<Rigidbody>();
        for (const auto& body : _listRigid) {
            if (!body->Object().NameContains("Tip")) continue;
            body->SetVelocity({});
            body->SetType(BodyType::Kinematic);
        }
        _listCollider2d = _udon->Object().GetAllInChildren<Collider>();
        for (const auto& collider : _listCollider2d)
            if (collider->Object().NameContains("Tip")) collider->SetEnabled(false);

        if (const auto follower = _tipFollow->Get<Rigidbody>()) follower->SetVelocity({});
        _shouldUpdate = true;
        _udon->Object().SetPosition(_tipFollow->Position());
    }

    void OnFrame() override {
        if (_shouldUpdate) _udon->Object().SetPose(_tipFollow->Position(), _tipFollow->Angle());
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldUpdate || !other.Object().NameContains("Tip")) return;
        for (const auto& collider : _listCollider2d) collider->SetEnabled(true);
        for (const auto& body : _listRigid) body->SetType(BodyType::Dynamic);
        if (const auto follower = _tipFollow->Get<Rigidbody>()) {
            const Vec2 velocity = follower->Velocity();
            // The first tip goes its own way, which pulls the ring open.
            for (const auto& body : _listRigid)
                body->SetVelocity(body == _listRigid.front() ? Vec2(0, 3 * velocity.y) : velocity);
        }
        _tipFollow->SetActive(false);
        _shouldUpdate = false;
    }

private:
    Ref<Udon> _udon;
    Ref<SceneObject> _tipFollow;
    std::vector<Ref<Rigidbody>> _listRigid;
    std::vector<Ref<Collider>> _listCollider2d;
    bool _shouldUpdate = false;
};
REGISTER_COMPONENT(StageCircleUdonRoll);

}  // namespace vermel
