/*
 * Makes a strand whenever the delay runs out, until the count reaches zero; a negative count only
 * moves further from it.
 */
#include "play/spawners/endless_udon_spawn.h"

namespace vermel {

void EndlessUdonSpawn::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.Add("udonNum", _udonNum);
}

void EndlessUdonSpawn::CountDownSpawn() {
    if (_udonNum == 0 || !HasDelayRunOut()) return;
    CreateUdon();
    --_udonNum;
    RedrawDelay();
}

REGISTER_COMPONENT(EndlessUdonSpawn);

}  // namespace vermel
