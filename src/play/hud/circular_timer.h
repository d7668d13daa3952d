#pragma once

#include "engine/core/component.h"

namespace vermel {

class Picture;

/// The countdown of the skip offer: the picture beside it empties, and then the offer is over.
class CircularTimer : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("maxTime", maxTime); }
    void OnStarted() override;

    void StartTurnTimer(float seconds);
    void StopTimer() { Object().SetActive(false); }
    /// False holds the countdown where it is, and true lets it go on from there.
    void ActiveCountDown(bool isActive);

private:
    Routine StartTimer();
    Routine ResumeTimer();
    /// Counts down from `progress`, a step each frame, until it is done or held.
    Routine CountFrom(float progress);

    Ref<Picture> _timerTexture;
    float maxTime = 5;
    bool _isStop = false;
    float resumeTime = -1;  // The progress at which it was last held; -1 when it never was.
};

}  // namespace vermel
