/*
 * The start routine collects the balloons' bodies and the joints that hang the strands, and
 * freezes the balloons. After the wait it turns them loose under strong gravity and arms the
 * trigger. The first tip to enter then disarms it, halts the balloons at one height and cuts one
 * joint.
 */
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/balloons/ballon.h"
#include "play/strand/udon.h"

namespace vermel {

/// All balloons plunge, and pull up in a row when a tip reaches this object's trigger. One of them loses its strand.
class StageUdonsFall : public Component {
public:
    void OnStarted() override { Start(FindUdons()); }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldUpdate || !other.Object().NameContains("Tip")) return;
        _shouldUpdate = false;
        // Balloons that have gone since the list was filled leave empty references, which must be
        // out before front() is used.
        std::erase_if(_listRigidJoint, [](const auto& body) { return !body; });
        if (_listRigidJoint.empty()) return;

        // The first body left sets the row: with heights 1.3 and 1.1, in that order, both go to
        // 1.3 and keep their own x.
        const float rowHeight = _listRigidJoint.front()->Position().y;
        for (const auto& body : _listRigidJoint) {
            body->MovePosition({body->Position().x, rowHeight});
            // The bodies stay dynamic, so the large mass is what keeps a hanging strand from
            // pulling them out of the row.
            body->SetMass(STOPPED_MASS);
            body->SetVelocity({});
            body->SetGravityScale(0);
        }
        if (!_listJoiint.empty()) Destroy(Random::Pick(_listJoiint));
    }

private:
    static constexpr float SECONDS_BEFORE_PLUNGE = 3;
    static constexpr float PLUNGE_GRAVITY = 40;
    static constexpr float STOPPED_MASS = 10000;

    Routine FindUdons() {
        co_await EndOfFrame();
        for (const auto& ballon : FindAll<Ballon>()) {
            const auto body = ballon->Get<Rigidbody>();
            if (!body) continue;
            // Kinematic bodies ignore gravity, which holds the balloons up until the plunge.
            body->SetType(BodyType::Kinematic);
            _listRigidJoint.push_back(body);
        }
        for (const auto& strand : FindAll<Udon>())
            if (const auto hanger = strand->TopTip() ? strand->TopTip()->Get<DistanceJoint>() : nullptr)
                _listJoiint.push_back(hanger);

        co_await FixedStepWait::Wait(SECONDS_BEFORE_PLUNGE);
        for (const auto& body : _listRigidJoint) {
            if (!body) continue;
            body->SetType(BodyType::Dynamic);
            body->SetMass(1);
            body->SetGravityScale(PLUNGE_GRAVITY);
        }
        _shouldUpdate = true;
    }

    std::vector<Ref<Rigidbody>> _listRigidJoint;
    std::vector<Ref<DistanceJoint>> _listJoiint;
    bool _shouldUpdate = false;
};
REGISTER_COMPONENT(StageUdonsFall);

}  // namespace vermel
