#include "common/fixed_step_wait.h"
#include "engine/physics/joint.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A spiky ball that drops, draws the newest strand to itself and then glues it on.
class StageTogeStickyVermel : public Component {
public:
    void OnEnabled() override { UdonSpawn::OnUdonSpawn.Add(this, &StageTogeStickyVermel::UdonSpawn_OnUdonSpawn); }
    void OnDisabled() override { UdonSpawn::OnUdonSpawn.Remove(this); }
    void OnStarted() override { Start(DropAndGlue()); }

    void OnPhysicsStep() override {
        if (!isReady) return;
        for (const auto& tip : listTips) {
            const Vec2 away = tip ? tip->Position() - rigidbody2D()->Position() : Vec2(maxGravDist);
            if (Length(away) <= maxGravDist)
                tip->AddForce(Normalized(away) * (1 - Length(away) / maxGravDist) * maxGravity);
        }
    }

    Ref<Rigidbody> rigidbody2D() const { return Get<Rigidbody>(); }

    /// Lets the strand go for good: a ball that is cut before it drops or glues never pulls or glues afterwards.
    void RemoveHingeJoint2D() {
        isReady = false;
        _wasCut = true;
        for (const auto& hinge : std::exchange(listHingeJoint2D, {})) Destroy(hinge);
    }

private:
    static constexpr float maxGravDist = 3;
    static constexpr float maxGravity = -100;

    void UdonSpawn_OnUdonSpawn(Ref<SceneObject> strand) {
        listTips = strand->GetAllInChildren<Rigidbody>();
        for (const auto& spring : strand->GetAllInChildren<SpringJoint>()) spring->SetFrequency(45);
    }

    Routine DropAndGlue() {
        co_await FixedStepWait::Wait(3.9f);
        rigidbody2D()->SetType(BodyType::Dynamic);
        isReady = !_wasCut;
        co_await Seconds(3);
        if (_wasCut) co_return;
        for (const auto& tip : listTips)
            if (tip) listHingeJoint2D.emplace_back(tip->Object().Add<HingeJoint>())->SetConnectedBody(rigidbody2D());
    }

    std::vector<Ref<Rigidbody>> listTips;
    std::vector<Ref<HingeJoint>> listHingeJoint2D;
    bool isReady = false;
    bool _wasCut = false;
};
REGISTER_COMPONENT(StageTogeStickyVermel);

/// A trigger that cuts the strand from the sticky ball when the first thing of any kind enters it.
class CurverRemoveHingeJoint : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("stageTogeStickyVermel", stageTogeStickyVermel); }

    void OnTriggerEnter(Collider&) override {
        if (std::exchange(_isCollision, true)) return;
        stageTogeStickyVermel->RemoveHingeJoint2D();
        stageTogeStickyVermel->rigidbody2D()->SetMass(1);
    }

private:
    Ref<StageTogeStickyVermel> stageTogeStickyVermel;
    bool _isCollision = false;
};
REGISTER_COMPONENT(CurverRemoveHingeJoint);

}  // namespace vermel
