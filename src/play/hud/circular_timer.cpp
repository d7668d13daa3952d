/*
 * Runs the skip offer's countdown as a routine that adds to a progress from 0 to 1 and empties the
 * picture to match. Holding only sets a flag; the running routine sees it on its next step, notes
 * its progress and ends, and a new routine later goes on from that value.
 */
#include "play/hud/circular_timer.h"

#include <algorithm>

#include "engine/ui/picture.h"
#include "play/game_manager.h"

namespace vermel {

void CircularTimer::StartTurnTimer(float seconds) {
    maxTime = seconds;
    Start(StartTimer());
}

void CircularTimer::OnStarted() {
    _timerTexture = Get<Picture>();
    StartTurnTimer(maxTime);
}

void CircularTimer::ActiveCountDown(bool isActive) {
    _isStop = !isActive;
    if (isActive) Start(ResumeTimer());
}

Routine CircularTimer::StartTimer() {
    _timerTexture->SetColor({});
    co_await CountFrom(0);
}

Routine CircularTimer::ResumeTimer() {
    // Nothing to go on with if the countdown was never held, or was already full when held.
    if (resumeTime == -1 || resumeTime >= 1) co_return;
    co_await CountFrom(resumeTime);
}

Routine CircularTimer::CountFrom(float progress) {
    while (true) {
        if (_isStop) {
            resumeTime = progress;
            co_return;
        }
        // With `maxTime` 5 and a frame of 0.02 seconds, each step adds 0.004, so the picture is
        // empty after about 250 frames.
        progress += Time::Delta() / maxTime;
        _timerTexture->SetFillAmount(std::clamp(1 - progress, 0.f, 1.f));
        if (progress >= 1) {
            GameManager::Instance()->SkipPopupCountDownEnd();
            co_return;
        }
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(CircularTimer);

}  // namespace vermel
