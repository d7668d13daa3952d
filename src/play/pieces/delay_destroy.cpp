/*
 * Counts the lifetime down by frame time and stands still while paused, so a pause prolongs the
 * piece's stay.
 */
#include "play/pieces/delay_destroy.h"

namespace vermel {

void DelayDestroy::Describe(Settings& settings) {
    settings.AddRange("lifeTimeMin", _lifeTimeMin, "lifeTimeMax", _lifeTimeMax);
}

void DelayDestroy::OnFrame() {
    if (_isPausing) return;
    _lifeTime -= Time::Delta();
    if (_lifeTime <= 0) DestroySelf();
}

REGISTER_COMPONENT(DelayDestroy);

}  // namespace vermel
