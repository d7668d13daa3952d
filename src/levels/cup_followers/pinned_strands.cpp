#include <fmt/format.h>

#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/strand/udon.h"

namespace vermel {

/// Pins the level's strand, stiff as a rod, to an anchor that moves against the cup.
class PinnedStrand : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("anchorRigidBody", _anchorRigidBody);
        settings.Require("cylinderRigid", _cylinderRigid);
    }

    void OnFrame() override {
        if (_shouldFindUdon) {
            if ((_udon = FindFirst<Udon>())) Pin();
        } else if (_udon) {
            _anchorRigidBody->SetVelocity({_gearing * _cylinderRigid->Velocity().x, _anchorRigidBody->Velocity().y});
        }
    }

    void Drop() {
        if (!_udon) return;
        Destroy(_udon->TopTip()->Get<FixedJoint>());
        LimitBends(LIMP_BEND);
    }

protected:
    /// `gearing` is the anchor's speed for each unit of the cup's.
    explicit PinnedStrand(float gearing) : _gearing(gearing) {}

    virtual void OnPinned() {}

private:
    static constexpr float LIMP_BEND = 20;

    void Pin() {
        _shouldFindUdon = false;
        _anchorRigidBody->Object().SetPosition(_udon->TopTip()->Position());
        _udon->TopTip()->Add<FixedJoint>()->SetConnectedBody(_anchorRigidBody);
        LimitBends(0);
        OnPinned();
    }

    void LimitBends(float degrees) {
        for (const auto& hinge : _udon->Object().GetAllInChildren<HingeJoint>()) hinge->SetLimits(-degrees, degrees);
    }

    float _gearing;
    Ref<Rigidbody> _anchorRigidBody;
    Ref<Rigidbody> _cylinderRigid;
    bool _shouldFindUdon = true;
    Ref<Udon> _udon;
};

/// The strand mirrors the cup, and falls after a few seconds.
class StageUdonRvWithCylinder : public PinnedStrand {
public:
    StageUdonRvWithCylinder() : PinnedStrand(-1) {}

private:
    void OnPinned() override {
        After(Random::Range(5.f, 6.f), [this] { Drop(); });
    }
};
REGISTER_COMPONENT(StageUdonRvWithCylinder);

/// The strand races against the cup, between two spikes that go up and down, until its balloon bursts.
class Stage128 : public PinnedStrand {
public:
    Stage128() : PinnedStrand(-8) {}

    void Describe(Settings& settings) override {
        PinnedStrand::Describe(settings);
        settings.Require("togeLeft", _togeLeft);
        settings.Require("togeRight", _togeRight);
    }

    void OnStarted() override {
        Patrol(*_togeLeft, 0, SPIKE_TOP);
        Patrol(*_togeRight, SPIKE_TOP, 0);
    }

private:
    static constexpr float SPIKE_TOP = 3.64f;
    static constexpr float SPIKE_SECONDS = 3;

    void Patrol(SceneObject& spike, float firstY, float secondY) {
        Sequence(*this)
            .Add(Tween::LocalMoveYTo(spike, firstY, SPIKE_SECONDS))
            .Add(Tween::LocalMoveYTo(spike, secondY, SPIKE_SECONDS))
            .Loops(Tween::FOREVER);
    }

    Ref<SceneObject> _togeLeft;
    Ref<SceneObject> _togeRight;
};
REGISTER_COMPONENT(Stage128);

/// The balloon of a pinned strand. It bursts on the first thing that it touches.
class BallonHoop : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rederer", _rederer);
        settings.Require("manager", _manager);
    }

    void OnContactEnter(const Contact&) override {
        if (std::exchange(_isDone, true)) return;
        _manager->Drop();
        Start(Burst());
    }

private:
    static constexpr float PICTURE_SECONDS = 0.1f;

    Routine Burst() {
        for (int picture = 2; picture <= 4; ++picture) {
            co_await Seconds(PICTURE_SECONDS);
            _rederer->SetSprite(Sprite::Load(fmt::format("Udon/Sprite/Ballon/Yellow/main_balloon_2_{}", picture)));
        }
        Tween::FadeTo(*_rederer, 0, PICTURE_SECONDS).Delayed(PICTURE_SECONDS);
    }

    Ref<SpriteRenderer> _rederer;
    Ref<Stage128> _manager;
    bool _isDone = false;
};
REGISTER_COMPONENT(BallonHoop);

}  // namespace vermel
