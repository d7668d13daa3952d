/*
 * One flag splits the stage in two: while it is set, OnFrame leaves the ball alone and the trigger
 * waits for a tip. The first tip clears it, which starts the turning, and the same entry shuts the
 * ball, slows the strand and sets the timer for Open. Nothing sets the flag again, so the ball
 * goes on turning after it opens.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/udon.h"

namespace vermel {

/// A hollow ball shuts on the strand that reaches this object's trigger, and turns with it. After a while it opens, and
/// a second spawner's strand takes the place of the first.
class StageHoleBall : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("holeBallRigid", _holeBallRigid);
        settings.Require("beginCollider", _beginCollider);
        settings.Require("endCollider", _endCollider);
        settings.Require("udonSpawn1", _udonSpawn1);
        settings.Require("udonSpawn2", _udonSpawn2);
    }

    void OnStarted() override {
        _shouldActive = true;
        // Drawn now, but counted from the moment the strand is caught.
        _timeRemain = Random::Range(3.f, 7.f);
        for (const auto& hidden : {_beginCollider, _endCollider, _udonSpawn2}) hidden->SetActive(false);
        _udonSpawn1->SetActive(true);
    }

    void OnFrame() override {
        // The speed is in degrees a second: a frame of 0.02 s takes 1.8 degrees off the angle.
        if (!_shouldActive) _holeBallRigid->MoveRotation(_holeBallRigid->Angle() - _speedRotate * Time::Delta());
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldActive || !other.Object().NameContains("Tip")) return;
        _shouldActive = false;
        _holeBallRigid->SetType(BodyType::Dynamic);
        _beginCollider->SetActive(true);
        // If no strand is found, the ball still shuts now and opens on time.
        if (const auto strand = FindFirst<Udon>()) Lighten(strand->Object());
        After(_timeRemain, [this] { Open(); });
    }

private:
    static void Lighten(SceneObject& strand) {
        for (const auto& body : strand.GetAllInChildren<Rigidbody>()) {
            body->SetVelocity({});
            body->SetGravityScale(0.2f);
            body->SetMass(0.1f);
        }
    }

    void Open() {
        _beginCollider->SetActive(false);
        _endCollider->SetActive(true);
        _udonSpawn1->SetActive(false);
        _udonSpawn2->SetActive(true);
    }

    Ref<Rigidbody> _holeBallRigid;
    Ref<SceneObject> _beginCollider;
    Ref<SceneObject> _endCollider;
    Ref<SceneObject> _udonSpawn1;
    Ref<SceneObject> _udonSpawn2;
    bool _shouldActive = false;
    float _timeRemain = 0;
    float _speedRotate = 90;
};
REGISTER_COMPONENT(StageHoleBall);

}  // namespace vermel
