#include "levels/arcade/cup_switch.h"

namespace vermel {

/// A switch shoots a ball at the bar that holds the strand. A ball that misses ends in this object's trigger, and the
/// player gets another.
class StagePingPong : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("ballPrefasp", _ballPrefasp);
        settings.Require("switch", _switch);
        settings.Require("barTransform", _barTransform);
        settings.Require("cylinderRigid", _cylinderRigid);
    }

    void OnStarted() override {
        _ballPrefasp->SetActive(false);
        _startBarPos = _barTransform->Position();
        _cylinderStartPos = _cylinderRigid->Position();
        CreateAnotherBall();
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Ball")) return;
        Destroy(other.Object());
        if (Distance(_barTransform->Position(), _startBarPos) > UNMOVED) return;
        CreateAnotherBall();
        _switch->SetActive(true);
        _cylinderRigid->Object().SetPosition(_cylinderStartPos);
        _cylinderRigid->MovePosition(_cylinderStartPos);  // In place of a drag that would take it straight back.
    }

    void Shoot() {
        if (_ballRigid) _ballRigid->AddForce({-1500, 2500});
    }

    void CreateAnotherBall() {
        const auto ball = InstantiateAt(_ballPrefasp, _ballPrefasp->Position(), Object());
        ball->SetName("Ball");
        ball->SetActive(true);
        _ballRigid = ball->Get<Rigidbody>();
    }

private:
    static constexpr float UNMOVED = 0.01f;

    Ref<SceneObject> _ballPrefasp;
    Ref<SceneObject> _switch;
    Ref<SceneObject> _barTransform;
    Ref<Rigidbody> _cylinderRigid;
    Ref<Rigidbody> _ballRigid;
    Vec2 _startBarPos;
    Vec2 _cylinderStartPos;
};
REGISTER_COMPONENT(StagePingPong);

/// The switch that the cup presses. It shoots, and hides with its holder until the next try.
class StagePingPong_Switch : public CupSwitch {
public:
    void Describe(Settings& settings) override { settings.Require("stagePingPong", _stagePingPong); }

private:
    void OnPressed() override { _stagePingPong->Shoot(); }

    Ref<StagePingPong> _stagePingPong;
};
REGISTER_COMPONENT(StagePingPong_Switch);

}  // namespace vermel
