#include "play/hud/circular_timer.h"

#include "engine/ui/picture.h"
#include "play/game_manager.h"

namespace vermel {

void CircularTimer::StartTurnTimer(float seconds) {
    maxTime = seconds;
    StopAllRoutines();
    Start(StartTimer());
}

Routine CircularTimer::StartTimer() {
    const auto ring = Get<Picture>();
    ring->SetColor({});
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        if (!_isStop) progress += Time::Delta() / maxTime;
        ring->SetFillAmount(1 - progress);
    }
    GameManager::Instance()->SkipPopupCountDownEnd();
}

REGISTER_COMPONENT(CircularTimer);

}  // namespace vermel
