/*
 * Plays two phases from flags that OnFrame polls. A coroutine prepares both strands and only then
 * lets them move, so a trigger entry before that is ignored. The first accepted entry switches
 * OnFrame to the second phase for good. Both phases take their steps from one growing counter, so
 * the retreat begins at the pace already gained.
 */
#include "engine/physics/collider.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Slides one strand down and another up, ever faster. When the rising one touches this object's trigger it falls, and
/// the other, which nothing can touch, flies back up and away.
class TwoVermelController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonLeft", UdonLeft);
        settings.Require("udonRight", UdonRight);
        settings.Add("speed", Speed);
    }

    void OnStarted() override { Start(GetUdonList()); }

    void OnFrame() override {
        if (_canUpdate) {
            // Taken once per frame, since each call raises the counter; both strands then cover
            // the same distance.
            const float step = NextStep(0.1f);
            UdonLeft->Move({0, -step});
            UdonRight->Move({0, step});
        } else if (_canUpdateRevert) {
            UdonLeft->Position().y < GONE_HEIGHT ? UdonLeft->Move({0, NextStep(0.5f)}) : UdonLeft->SetActive(false);
        }
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_canUpdate || !other.Object().NameContains("Tip")) return;
        _canUpdate = false;
        _canUpdateRevert = true;
        for (const auto& tip : _tipList) {
            tip->SetType(BodyType::Dynamic);
            tip->SetGravityScale(FALLING_GRAVITY);
        }
    }

private:
    static constexpr float GONE_HEIGHT = 20;
    static constexpr float FALLING_GRAVITY = 4;

    Routine GetUdonList() {
        co_await EndOfFrame();
        _udonLeft = UdonLeft->GetInChildren<Udon>()->Object();
        _udonRight = UdonRight->GetInChildren<Udon>()->Object();
        SetBodyTypes(*_udonLeft, BodyType::Kinematic);
        // Without colliders the left strand cannot enter the trigger and end the first phase
        // itself.
        for (const auto& collider : _udonLeft->GetAllInChildren<Collider>()) Destroy(collider);
        SetBodyTypes(*_udonRight, BodyType::Kinematic);
        _tipList = _udonRight->GetAllInChildren<Rigidbody>();
        co_await Seconds(0.5f);
        _canUpdate = true;
    }

    float NextStep(float acceleration) {
        // With Speed and time scale 1 and frames of 0.02 s, an acceleration of 0.1 gives a first
        // step of 0.02 + 0.002 = 0.022, and about 0.12 after a second.
        _counter += Time::Delta() * acceleration;
        return (Time::Delta() + _counter) * Speed * Time::Scale();
    }

    Ref<SceneObject> UdonLeft;
    Ref<SceneObject> UdonRight;
    float Speed = 1;
    Ref<SceneObject> _udonLeft;
    Ref<SceneObject> _udonRight;
    std::vector<Ref<Rigidbody>> _tipList;
    bool _canUpdate = false;
    bool _canUpdateRevert = false;
    float _counter = 0;
};
REGISTER_COMPONENT(TwoVermelController);

}  // namespace vermel
