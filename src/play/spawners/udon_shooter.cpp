/*
 * Makes strands and pushes them out, whether the countdown or `Shot` asks for one. Both go through
 * `CreateUdon`, so each shot lowers `_trueNo`. The push goes to the top tip at once or, with
 * `shouldDeactiveCollider`, to all the bodies a little later, while the listed colliders are off.
 */
#include "play/spawners/udon_shooter.h"

#include "play/strand/bodies.h"
#include "play/strand/udon.h"
#include "save/user_data.h"

namespace vermel {

void ShooterSteps::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.Add("addForcePower", _addForcePower);
    settings.Add("isNotOwnShot", _isNotOwnShot);
    settings.Add("isEndless", _isEndless);
    settings.Add("isMixedTrue", _isMixedTrue);
    settings.AddRange("trueNoMin", _trueNoMin, "trueNoMax", _trueNoMax);
    settings.Add("shouldDeactiveCollider", shouldDeactiveCollider);
    settings.Add("listCollider", _listCollider);
}

void UdonShooter::Describe(Settings& settings) {
    ShooterSteps::Describe(settings);
    settings.Add("timeReactive", _timeReactive);
}

void UdonShooter::Expose(Operations& operations) {
    UdonSpawn::Expose(operations);
    operations.Add("Shot", this, &UdonShooter::Shot);
}

void ShooterSteps::OnCreated() {
    UdonSpawn::OnCreated();
    // Called for its draw: `_trueNo` starts at -1 and counts down, so without a draw it would not
    // come to 0.
    if (_isMixedTrue) SetIsMixedTrue(true);
}

void ShooterSteps::SetIsMixedTrue(bool isMixed) {
    _isMixedTrue = isMixed;
    _trueNo = Random::Range(_trueNoMin, _trueNoMax);
}

void UdonShooter::CountDownSpawn() {
    if (_isNotOwnShot || !HasDelayRunOut()) return;
    CreateUdon();
    if (_isEndless) RedrawDelay();
}

Ref<SceneObject> ShooterSteps::CreateUdon() {
    // Kept because `SetIsFake` clears `_isFake` for the real shot, and the shooter must go back to
    // decoys after it. With `_trueNo` drawn as 2, the shots at 2 and 1 are decoys and the one at 0
    // is real.
    const bool shootsDecoys = _isFake;
    SetIsFake(shootsDecoys);
    const auto strand = UdonSpawn::CreateUdon();
    const auto udon = strand->Get<Udon>();
    _isFake = shootsDecoys;
    --_trueNo;

    strand->SetParent(Object().Parent());
    if (shouldDeactiveCollider)
        Start(ShotThenReactiveCollider(strand));
    else
        udon->TopTip()->Get<Rigidbody>()->AddForce(_addForcePower);

    // Goes by the kept setting, so a real strand mixed in among decoys is not handed over either.
    if (const auto receiver = Get<ShotUdonReceiver>(); receiver && !shootsDecoys) receiver->setUdon(*udon);
    return strand;
}

Routine ShooterSteps::ShotThenReactiveCollider(Ref<SceneObject> udon) {
    SetCollidersEnabled(false);
    co_await EndOfFrame();
    // A level piece may have taken the strand within its first frame; the colliders come back all the same.
    if (udon) {
        udon->Turn(float(Random::Range(-9, 9)));
        // Shares the power out among the bodies: 600 over 20 bodies is 30 each, so the total does
        // not grow with the number of bodies.
        AddForceToEach(*udon, _addForcePower / float(udon->GetAllInChildren<Rigidbody>().size()));
    }
    co_await Seconds(ReactiveSeconds());
    SetCollidersEnabled(true);
    // A pause that began in this very frame must hold.
    if (!UserData::IsOwedSlowItem() && Time::Scale() > 0) Time::SetScale(1);
}

void ShooterSteps::SetCollidersEnabled(bool enabled) {
    // A listed collider may have gone with its piece.
    for (const auto& collider : _listCollider)
        if (collider) collider->SetEnabled(enabled);
}

REGISTER_COMPONENT(UdonShooter);

}  // namespace vermel
