#include "common/fall_through_catcher.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "play/cup/drag_object.h"
#include "play/hud/shop_hub.h"
#include "play/skin_effects/cylinder_effect_cat.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"
#include "save/user_data.h"

namespace vermel {
namespace {

constexpr int GOAL_TIPS = 14;

constexpr int PETAL_SKIN = 13;
constexpr int BUBBLE_SKIN = 14;
constexpr int BONE_SKIN = 17;

void EndParticlesOnCollisionFor(std::initializer_list<int> skins) {
    if (std::ranges::count(skins, UserData::SkinCylinder()) > 0) ParticleSystem::EndAllOnCollision();
}

/// A level that stands still until the cup is first dragged.
class FirstDragRelease : public Component {
public:
    void OnStarted() override { Start(Listen()); }

protected:
    /// Each drag. The level keeps its own mark of the first.
    virtual void OnDrag(Vec2 drag) = 0;

private:
    Routine Listen() {
        co_await EndOfFrame();  // The cup adds its drag control when it starts, which may be after this.
        if (const auto drag = FindFirst<DragObject>()) drag->onDrag.Add(this, &FirstDragRelease::OnDrag);
    }
};

}  // namespace

/// The first drag frees two strands, and a moment later removes what blocks their way.
class StageTwinVermel : public FirstDragRelease {
public:
    void Describe(Settings& settings) override {
        settings.Require("vermels", vermels);
        settings.Require("tempCollider", tempCollider);
    }

private:
    void OnDrag(Vec2) override {
        if (std::exchange(_wasMoved, true)) return;
        for (const auto& strand : vermels) {
            strand->SetGoalTipNum(GOAL_TIPS);
            SetBodyTypes(strand->Object(), BodyType::Dynamic);
        }
        After(0.3f, [this] { Destroy(tempCollider); });
    }

    std::vector<Ref<Udon>> vermels;
    Ref<SceneObject> tempCollider;
    bool _wasMoved = false;
};
REGISTER_COMPONENT(StageTwinVermel);

/// The first drag frees a heap of bars and the strand among them.
class Stage5BarOverlap : public FirstDragRelease {
public:
    void Describe(Settings& settings) override {
        settings.Add("listRigidActive", _listRigidActive);
        settings.Require("udon", _udon);
    }

    void OnStarted() override {
        FirstDragRelease::OnStarted();
        SetHeap(BodyType::Kinematic);
        _udon->SetGoalTipNum(GOAL_TIPS);
        EndParticlesOnCollisionFor({PETAL_SKIN, BONE_SKIN});
    }

private:
    void OnDrag(Vec2) override {
        if (std::exchange(_shouldActive, false)) SetHeap(BodyType::Dynamic);
    }

    void SetHeap(BodyType type) {
        for (const auto& bar : _listRigidActive) bar->SetType(type);
        SetBodyTypes(_udon->Object(), type);
    }

    std::vector<Ref<Rigidbody>> _listRigidActive;
    Ref<Udon> _udon;
    bool _shouldActive = true;  // Until the first drag.
};
REGISTER_COMPONENT(Stage5BarOverlap);

/// A cap over the cup. From the first drag on it hangs on this object's spring, which a hard pull tears.
class Stage97 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("capRigid", _capRigid); }

    void OnEnabled() override {
        ShopHub::OnUseBigItem.Add(this, &Stage97::ScaleUpCapTranform);
        if (UserData::IsOwedBigItem()) ScaleUpCapTranform();
    }

    void OnDisabled() override { ShopHub::OnUseBigItem.Remove(this); }

    void OnStarted() override {
        _springJoint = Get<SpringJoint>();
        _capRigid->SetType(BodyType::Kinematic);
        FallThroughCatcher::Instance()->onDrag.Add(this, &Stage97::OnDrag);
        TuckCatEarsIn();
        EndParticlesOnCollisionFor({PETAL_SKIN, BUBBLE_SKIN, BONE_SKIN});
    }

private:
    static constexpr float TEARING_FORCE = 30000;

    static void TuckCatEarsIn() {
        const auto cat = FindFirst<CylinderEffectCAt>();
        if (!cat) return;
        for (const auto& child : cat->Object().Children())
            if (const auto picture = child->Get<SpriteRenderer>(); picture && child->NameContains("Ear"))
                picture->SetMasking(Masking::Outside);
    }

    void OnDrag(Vec2) {
        FallThroughCatcher::Instance()->onDrag.Remove(this);
        _capRigid->SetType(BodyType::Dynamic);
        _springJoint->SetBreakForce(TEARING_FORCE);
    }

    /// Downward from its top edge, as the cup grows.
    void ScaleUpCapTranform() {
        if (std::exchange(_wasScaleUpTranform, true)) return;
        SceneObject& cap = _capRigid->Object();
        const float rate = UdonBase::FactoryRateScaleTranform(cap.Name());
        cap.SetLocalScale(cap.LocalScale() * rate);
        const float height = UdonBase::HeightOf(cap);
        cap.Move({0, -(height - height / rate) / 2});
    }

    Ref<Rigidbody> _capRigid;
    Ref<SpringJoint> _springJoint;
    bool _wasScaleUpTranform = false;
};
REGISTER_COMPONENT(Stage97);

}  // namespace vermel
