#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/physics/physics.h"
#include "gimmicks/balloons/ballon.h"
#include "play/strand/udon.h"

namespace vermel {

/// A box that falls, with all the others and a long spike, when a shuriken touches it.
class BoundBoxController : public Component {
public:
    static void DropAll(Rigidbody& spike) {
        for (const auto& box : FindAll<BoundBoxController>()) Drop(*box->Get<Rigidbody>());
        Drop(spike);
    }

    void Describe(Settings& settings) override { settings.Require("longTogeBody", _longTogeBody); }

    void OnContactEnter(const Contact& contact) override {
        if (contact.other.Object().NameContains("Shuriken")) DropAll(*_longTogeBody);
    }

private:
    static constexpr float CRUSHING_MASS = 100000;

    static void Drop(Rigidbody& body) {
        body.SetType(BodyType::Dynamic);
        body.SetMass(CRUSHING_MASS);
    }

    Ref<Rigidbody> _longTogeBody;
};
REGISTER_COMPONENT(BoundBoxController);

/// A shuriken that rises while the cup is under it and bursts balloons. Bursting a decoy's brings the boxes down.
class ShurikenBlowController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("cylinder", _cylinder);
        settings.Require("longTogeBody", _longTogeBody);
    }

    void OnFrame() override {
        // Forces add up until the next step, and none comes while time stands still.
        if (Time::Delta() == 0) return;
        const auto hit = Physics::Raycast(_cylinder->Position(), {0, 1}, REACH, {.layers = BLOCKING_LAYERS});
        if (hit && hit->collider->Object().Name() == Object().Name())
            Get<Rigidbody>()->AddForce({0, hit->distance * FORCE_PER_UNIT});
    }

    void OnContactEnter(const Contact& contact) override {
        const auto ballon = contact.other.Object().GetInParents<Ballon>();
        if (!ballon || !contact.other.Object().NameContains("Ballon")) return;
        if (const auto strand = ballon->Object().GetInChildren<Udon>(); strand && strand->IsFake())
            BoundBoxController::DropAll(*_longTogeBody);
        ballon->BallonExplosive();
    }

private:
    static constexpr float REACH = 1000;
    static constexpr float FORCE_PER_UNIT = 5.f / 3;
    static constexpr LayerMask BLOCKING_LAYERS = ALL_LAYERS & ~(LayerMask(1) << LayerNo::CUP_LID);

    Ref<SceneObject> _cylinder;
    Ref<Rigidbody> _longTogeBody;
};
REGISTER_COMPONENT(ShurikenBlowController);

}  // namespace vermel
