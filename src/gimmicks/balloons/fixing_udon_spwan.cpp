/*
 * Spawns a strand that hangs still from a hidden balloon, and lets it go when a random time is up
 * or Release is called. The time is drawn in OnCreated and runs down in CountDownSpawn only while
 * the game is being played.
 */
#include "gimmicks/balloons/fixing_udon_spwan.h"

#include "play/game_manager.h"

namespace vermel {

void FixingUdonSpwan::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.Add("isSeparate", _isSeparate);
    settings.AddRange("fixingTimeMin", _fixingTimeMin, "fixingTimeMax", _fixingTimeMax);
}

void FixingUdonSpwan::OnCreated() {
    UdonSpawn::OnCreated();
    _fixingTime = Random::Range(_fixingTimeMin, _fixingTimeMax);
}

Ref<SceneObject> FixingUdonSpwan::CreateUdon() {
    const auto strand = UdonSpawn::CreateUdon();
    _ballon = Instantiate("Udon/Prefabs/Ballon")->Get<vermel::Ballon>();
    _ballon->Init(strand, BallonColor::Orenge, {}, 0, {0, Ballon::NEVER_BURST});
    _ballon->HideImage();
    OnBalloonCreated.Raise(_ballon, strand);
    return strand;
}

void FixingUdonSpwan::Release() {
    if (_ballon) _ballon->DisconnectUdon();
}

void FixingUdonSpwan::CountDownSpawn() {
    UdonSpawn::CountDownSpawn();
    if (const auto body = Get<Rigidbody>()) body->SetVelocity({});
    const auto game = GameManager::Instance();
    // A drawn time of 0 counts as nothing pending, so such a strand is not freed by time.
    if (!game || !game->IsPlayingGame() || !_isSeparate || _fixingTime == 0) return;
    // Clamping makes the end exactly 0: with 0.01 left, a frame of 0.02 releases the strand, and
    // later calls return above.
    _fixingTime = std::max(0.f, _fixingTime - Time::Delta());
    if (_fixingTime == 0) Release();
}

REGISTER_COMPONENT(FixingUdonSpwan);

}  // namespace vermel
