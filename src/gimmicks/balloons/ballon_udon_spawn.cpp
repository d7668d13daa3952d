/*
 * Spawns a strand together with a balloon that carries it, and in the extended spawner bursts that
 * balloon when a set time is up. Each CreateUdon builds on its base class: first comes the strand,
 * then the balloon, which Init makes the strand's parent, and last the lookup of the balloon
 * through that parent.
 */
#include "gimmicks/balloons/ballon_udon_spawn.h"

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/render/overlay.h"

namespace vermel {

void BallonUdonSpawn::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.Add("ballonSortingLayerNo", _ballonSortingLayerNo);
    settings.Add("color", _color);
    settings.Add("isBurst", _isBurst);
    settings.Add("isHasCollide", _isHasCollide);
    settings.Add("velocity", _velocity);
    settings.Add("crosscutLine", _crosscutLine);
    settings.AddRange("burstHeightMin", _burstHeightMin, "burstHeightMax", _burstHeightMax);
    settings.Add("burstBorderX", _burstBorderX);
}

Ref<SceneObject> BallonUdonSpawn::CreateUdon() {
    const auto strand = UdonSpawn::CreateUdon();
    const auto ballon =
        Instantiate(_isHasCollide ? "Udon/Prefabs/BallonWithCollide" : "Udon/Prefabs/Ballon")->Get<Ballon>();
    // Between 3 and 5, say, each spawn gets its own height. It is drawn but not used when bursting
    // by height is off.
    const float height = Random::Range(_burstHeightMin, _burstHeightMax);
    ballon->Init(strand, _color, _velocity, _crosscutLine,
                 {std::abs(_burstBorderX), _isBurst ? height : Ballon::NEVER_BURST});
    // At -1 the image keeps its layer as well as its order, so _layerNo then has no effect on it.
    if (_ballonSortingLayerNo != -1)
        ballon->SetBallonImageOrder(_layerNo == -1 ? LayerNo::UDON : _layerNo, _ballonSortingLayerNo);
    return strand;
}

void BallonUdonSpawn::DrawSpawnMarks(Marks& marks) {
    constexpr Color DRIFT_MARK{0, 0.6f, 0, 0.5f};
    constexpr Color BURST_MARK{1, 0.5f, 0, 0.5f};
    constexpr float REACH = 10;

    UdonSpawn::DrawSpawnMarks(marks);
    for (const float x : {-_crosscutLine, _crosscutLine}) marks.Line({x, -REACH}, {x, REACH}, DRIFT_MARK);
    // The starting velocity at ten times its length, without the turns at the two lines.
    marks.Line(Object().Position(), Object().Position() + _velocity * REACH, DRIFT_MARK);
    const float halfWidth = std::abs(_burstBorderX);
    marks.Box(ToleranceBox({}, {-halfWidth, _burstHeightMin}, {halfWidth, _burstHeightMax}), BURST_MARK);
}

REGISTER_COMPONENT(BallonUdonSpawn);

void BallonUdonSpawnExtend::Describe(Settings& settings) {
    BallonUdonSpawn::Describe(settings);
    settings.Add("lifeTime", _lifeTime);
}

Ref<SceneObject> BallonUdonSpawnExtend::CreateUdon() {
    const auto strand = BallonUdonSpawn::CreateUdon();
    // Relies on the strand still being a direct child of its balloon, as Init leaves it.
    _ballon = strand->Parent()->Get<vermel::Ballon>();
    return strand;
}

void BallonUdonSpawnExtend::CountDownSpawn() {
    BallonUdonSpawn::CountDownSpawn();
    // A lifetime of 0 ends on the first call, a negative one never. Time counts from the first
    // call, not from the spawn, and runs out only once, so a balloon made later is not burst here.
    if (_lifeTime < 0 || _isDisconnected) return;
    _lifeTimer += Time::Delta();
    _isDisconnected = _lifeTimer >= _lifeTime;
    if (_isDisconnected && _ballon) _ballon->BallonExplosive();
}

REGISTER_COMPONENT(BallonUdonSpawnExtend);

}  // namespace vermel
