/*
 * Turns presses of a switch into knife throws and counts the knives that stick in a rotating
 * board. A cup touching the switch leads to CreateKnife, a knife that reaches the board reports
 * through Hit, and the second report releases the strand. SetPinned does both the holding and the
 * releasing, and _pinning names the routine that has to be stopped before the release.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "play/game_manager.h"
#include "play/strand/udon.h"

namespace vermel {

/// The strand is pinned to a spinning chopping board, and drops when two knives have stuck in that. Running out of
/// knives loses the level.
class StageKnifeHit : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("choppingBoard", _choppingBoard);
        settings.Require("tween", _tween);
        settings.Require("listKnife", _listKnife);
    }

    void OnStarted() override {
        DrawAcceleration();
        _pinning = Start(SpawnKnife(1));
    }

    void OnFrame() override {
        if (!_shouldUpdate) return;
        // A new draw changes the acceleration and not the speed, so a reversed board first slows
        // through zero. From rest, an acceleration of 400 reaches the cap of 500 in 1.25 seconds.
        _velocity = std::clamp(_velocity + _angurlaVelocity * Time::Delta(), -TOP_SPEED, TOP_SPEED);
        _choppingBoard->Turn(_velocity * Time::Delta());
    }

    void CreateKnife() {
        if (_listKnife.empty()) return;
        _listKnife.front()->Get<Rigidbody>()->AddForce(THROW_FORCE);
        _listKnife.erase(_listKnife.begin());
        // The countdown begins with the last throw, which leaves that knife six seconds to land
        // before the loss is reported.
        if (_listKnife.empty()) Start(GameOver());
    }

    void Hit() {
        // The count goes from 2 to 1 for the first knife, which returns here, and to 0 for the
        // second, which goes on.
        if (--_numberOfHit > 0) return;
        // Both knives may stick before the strand was ever pinned; it must not be pinned after it was let go.
        Stop(_pinning);
        if (!_udon) _udon = FindFirst<Udon>();
        // Has to come before the board is switched off, because it takes the strand out from under
        // the board.
        SetPinned(false);
        _choppingBoard->SetActive(false);
    }

private:
    static constexpr float TOP_SPEED = 500;  // Degrees a second.
    static constexpr Vec2 THROW_FORCE{0, 2000};
    static constexpr float GRACE_SECONDS = 6;

    // Throws no knife. After the wait it pins the strand and stays inside ChangeAccelerometer,
    // whose loop has no exit, so the one id in _pinning covers both.
    Routine SpawnKnife(float duration) {
        co_await Seconds(duration);
        _udon = FindFirst<Udon>();
        SetPinned(true);
        co_await ChangeAccelerometer();
    }

    /// Gives the board a new acceleration every three to five seconds, for as long as the strand is pinned.
    Routine ChangeAccelerometer() {
        for (;;) {
            co_await FixedStepWait::Wait(Random::Range(3.f, 5.f));
            DrawAcceleration();
        }
    }

    void DrawAcceleration() {
        _angurlaVelocity = float(Random::Range(200, 600));
        if (!Random::Coin()) _angurlaVelocity = -_angurlaVelocity;
    }

    void SetPinned(bool isPinned) {
        _shouldUpdate = isPinned;
        _tween->SetEnabled(isPinned);
        // With no strand found, the turning and the tween have still been switched.
        if (!_udon) return;
        _udon->Object().SetParent(isPinned ? *_choppingBoard : Object());
        for (const auto& tip : _udon->Object().GetAllInChildren<Rigidbody>()) {
            // Cleared both ways, so that a released strand starts its fall from rest.
            tip->SetVelocity({});
            tip->SetType(isPinned ? BodyType::Kinematic : BodyType::Dynamic);
            tip->SetConstraints({.freezeRotation = isPinned});
        }
    }

    Routine GameOver() {
        co_await Seconds(GRACE_SECONDS);
        _shouldUpdate = false;
        if (const auto game = GameManager::Instance()) game->GameEnd(false);
    }

    Ref<SceneObject> _choppingBoard;
    Ref<PositionTween> _tween;
    std::vector<Ref<SceneObject>> _listKnife;
    Ref<Udon> _udon;
    RoutineId _pinning = 0;
    float _velocity = 0;
    float _angurlaVelocity = 0;  // An acceleration.
    bool _shouldUpdate = false;
    int _numberOfHit = 2;
};
REGISTER_COMPONENT(StageKnifeHit);

/// A knife that sticks in the chopping board.
class StageKnifeHit_Knife : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("stageKnifeHit", _stageKnifeHit); }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Chopping")) return;
        Object().SetParent(other.Object());
        // Keeps a stuck knife from entering the board again through this collider and using up
        // both hits by itself.
        Get<BoxCollider>()->SetEnabled(false);
        Get<Rigidbody>()->SetVelocity({});
        // Comes last, since the second knife's call switches the board off.
        _stageKnifeHit->Hit();
    }

private:
    Ref<StageKnifeHit> _stageKnifeHit;
};
REGISTER_COMPONENT(StageKnifeHit_Knife);

/// A switch that throws the next knife when the cup presses it.
class SwitchForceKnife : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("stageKnife", _stageKnife); }
    void OnStarted() override { _startupSwitchPos = Object().Position(); }

    void OnContactEnter(const Contact& contact) override {
        // The cup is tested first so that other contacts do not use up the shot. A press during
        // the reload is dropped, not queued.
        if (!IsCup(contact) || !std::exchange(_canShoot, false)) return;
        _stageKnife->CreateKnife();
        Start(Shoot());
    }

    void OnContactExit(const Contact& contact) override {
        if (IsCup(contact)) Tween::MoveTo(Object(), _startupSwitchPos, RETURN_SECONDS);
    }

private:
    static constexpr float RELOAD_SECONDS = 0.5f;
    static constexpr float RETURN_SECONDS = 0.2f;

    static bool IsCup(const Contact& contact) { return contact.other.Object().HasTag(TagName::CYLINDER); }

    Routine Shoot() {
        // While kinematic, the switch is not pushed by the cup; it becomes dynamic again, at rest,
        // just before the next shot is allowed.
        StopAs(BodyType::Kinematic);
        co_await FixedStepWait::Wait(RELOAD_SECONDS);
        StopAs(BodyType::Dynamic);
        _canShoot = true;
    }

    void StopAs(BodyType type) {
        Get<Rigidbody>()->SetType(type);
        Get<Rigidbody>()->SetVelocity({});
    }

    Ref<StageKnifeHit> _stageKnife;
    Vec2 _startupSwitchPos;
    bool _canShoot = true;
};
REGISTER_COMPONENT(SwitchForceKnife);

}  // namespace vermel
