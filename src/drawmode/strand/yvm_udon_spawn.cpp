/*
 * Makes the draw mode's strand and steers it from the spawner's countdown. With a gate, CreateUdon
 * pauses the new strand, and CountDownSpawn resumes it after a short delay once the pencil is
 * playing. When the strand was fired, it is paused and the level ends. The title animation skips
 * both.
 */
#include "drawmode/strand/yvm_udon_spawn.h"

#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/pencil_manager.h"
#include "drawmode/strand/yvm_udon.h"

namespace vermel {

bool YVMUdonSpawn::IsLevelPlaying() const {
    return IsTitleAnimation() || YVMGameManager::Instance()->IsPlayingGame();
}

void YVMUdonSpawn::CountDownSpawn() {
    constexpr float SECONDS_FOR_GATE = 0.3f;
    if (!IsTitleAnimation() && IsLevelPlaying()) {
        if (const auto game = YVMGameManager::Instance(); game->udonWasFired) {
            SetUdonKinematic(true);
            game->GameEnd(false);
        }
        const auto pencil = PencilManager::Instance();
        // The flag is set only after both pencil conditions hold, because && stops before the
        // exchange; later calls then find it true and start no second timer.
        if (pencil->needFadeOutGate && pencil->isPlaying && !std::exchange(_isActivatedUdon, true))
            After(SECONDS_FOR_GATE, [this] { SetUdonKinematic(false); });
    }
    UdonSpawn::CountDownSpawn();
}

Ref<SceneObject> YVMUdonSpawn::CreateUdon() {
    const auto strand = MakeUdon();
    udon = strand->Get<YVMUdon>();
    if (!IsTitleAnimation() && PencilManager::Instance()->needFadeOutGate) SetUdonKinematic(true);
    return strand;
}

void YVMUdonSpawn::SetUdonKinematic(bool value) {
    if (udon) udon->SetUdonKinematic(value);
}

void YVMUdonSpawn::SetInfor(float length, float angle, float spawnDelayMin, float spawnDelayMax, bool isFlip) {
    _length = length;
    _angle = angle;
    _spawnDelayMin = spawnDelayMin;
    _spawnDelayMax = spawnDelayMax;
    _isFlipY = isFlip;
}

REGISTER_COMPONENT(YVMUdonSpawn);

}  // namespace vermel
