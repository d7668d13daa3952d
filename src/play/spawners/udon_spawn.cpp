/*
 * Counts a delay down while the level plays, then builds a strand from a template and announces it
 * through a static event. The delay doubles as the state: positive is waiting, negative is due,
 * and 0 is disarmed. CreateUdon is virtual and is reached both from the countdown and as an
 * exposed operation, so an override serves both. MakeUdon does the building in a fixed order:
 * place, build the chain, turn, attach to the spawner, then override layers. The mark methods draw
 * the same placement choices for authoring.
 */
#include "play/spawners/udon_spawn.h"

#include "common/scene_object_extension.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite_renderer.h"
#include "play/game_manager.h"
#include "play/strand/udon.h"

namespace vermel {
namespace {

constexpr Color PLACE_MARK{1, 0, 0, 0.5f};
constexpr Color STRAND_MARK{0, 0, 1, 0.5f};
constexpr float MARK_RADIUS = 0.2f;

}  // namespace

void UdonSpawn::Describe(Settings& settings) {
    settings.Add("length", _length);
    settings.Add("angle", _angle);
    settings.AddRange("spawnDelayMin", _spawnDelayMin, "spawnDelayMax", _spawnDelayMax);
    settings.Add("isFlipY", _isFlipY);
    settings.Add("toleranceMin", _toleranceMin);
    settings.Add("toleranceMax", _toleranceMax);
    settings.Add("spawnPointList", _spawnPointList);
    settings.Add("isFake", _isFake);
    settings.Add("fakeColor", _fakeColor);
    settings.Add("isHideen", _isHideen);
    settings.AddWithin("layerNo", _layerNo, -1, 31);
    settings.Add("sortingLayerNo", _sortingLayerNo);
    settings.Add("isBig", _isBig);
}

void UdonSpawn::Expose(Operations& operations) {
    operations.Add("CreateUdon", this, &UdonSpawn::CreateUdon);
}

void UdonSpawn::OnCreated() {
    RedrawDelay();
    // A draw of 0 means no wait, but 0 is also the disarmed state. Turning it into -1 makes the
    // first playing frame spawn, as happens with the default range of 0 to 0.
    if (_spawnDelay == 0) _spawnDelay = -1;
}

void UdonSpawn::CountDownSpawn() {
    if (HasDelayRunOut()) CreateUdon();
}

// Without a game manager this is false, so the countdown stands still.
bool UdonSpawn::IsLevelPlaying() const {
    const auto game = GameManager::Instance();
    return game && game->IsPlayingGame();
}

bool UdonSpawn::HasDelayRunOut() {
    if (_spawnDelay == 0 || !IsLevelPlaying()) return false;
    // Clamping to exactly 0 ends the wait and disarms in one step. A delay of 0.02 with frames of
    // 0.016 becomes 0.004, then 0 and true; the next call stops at the test above. A delay of -1
    // becomes 0 at once.
    _spawnDelay = std::max(0.f, _spawnDelay - Time::Delta());
    return _spawnDelay == 0;
}

Ref<SceneObject> UdonSpawn::CreateUdon() {
    const auto strand = MakeUdon();
    OnUdonSpawn.Raise(strand);
    return strand;
}

Ref<SceneObject> UdonSpawn::MakeUdon() {
    const auto strand = Instantiate(TemplatePath());
    // Listed points win over the tolerance range. Both are offsets from the spawner, not world
    // positions.
    const Vec2 offset =
        _spawnPointList.empty() ? Random::Range(_toleranceMin, _toleranceMax) : Random::Pick(_spawnPointList);
    strand->SetPosition(Object().Position() + offset);
    strand->SetZ(Object().Z());
    // Builds the chain straight along the strand's own x axis, so the angle set afterwards turns
    // it as a whole.
    strand->Get<Udon>()->Init(_isFake, _isHideen, _length, _isFlipY, _fakeColor);
    strand->SetAngle(_angle);
    strand->SetActive(false);
    strand->SetActive(true);
    strand->SetParent(Object());

    // Has to follow Init, which puts the strand object on the UDON or SOBA layer and would
    // overwrite a layer set earlier.
    if (_layerNo != -1) SceneObjectExtension::SetLayerInChildren(strand, _layerNo);
    if (_sortingLayerNo != -1)
        for (const auto& picture : strand->GetAllInChildren<SpriteRenderer>())
            picture->SetSortingOrder(_sortingLayerNo);
    return strand;
}

void UdonSpawn::DrawSpawnMarks(Marks& marks) {
    const Vec2 here = Object().Position();
    marks.Disc(here, MARK_RADIUS, PLACE_MARK);
    for (const Vec2& point : _spawnPointList) OnDrawSpwanPoint(marks, point);
    // The range is drawn just when MakeUdon would use it, that is, with no points listed.
    if (_spawnPointList.empty()) {
        const Rect box = ToleranceBox(here, _toleranceMin, _toleranceMax);
        OnDrawSpwanRange(marks, box.Center(), box.Size());
    }
    marks.Line(here, here + Direction(_angle) * _length, STRAND_MARK);
}

void UdonSpawn::OnDrawSpwanPoint(Marks& marks, Vec2 spawnPoint) {
    marks.Disc(Object().Position() + spawnPoint, MARK_RADIUS, PLACE_MARK);
}

void UdonSpawn::OnDrawSpwanRange(Marks& marks, Vec2 toleranceCenter, Vec2 toleranceSize) {
    marks.Box(Rect::Around(toleranceCenter, toleranceSize), PLACE_MARK);
}

// For offsets from (1, 0) to (3, 0) around the origin the centre is (2, 0) and the size (2, 0.1).
// The minimum thickness keeps a range with no extent visible.
Rect ToleranceBox(Vec2 around, Vec2 min, Vec2 max) {
    constexpr float THINNEST = 0.1f;
    // Centred where the strands really land: (max - |min|) / 2 strays from them once min is above 0.
    return Rect::Around(around + (min + max) / 2.f,
                        {std::max(max.x - min.x, THINNEST), std::max(max.y - min.y, THINNEST)});
}

REGISTER_COMPONENT(UdonSpawn);

}  // namespace vermel
