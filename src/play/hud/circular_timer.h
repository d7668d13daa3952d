#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The countdown of the skip offer: the picture beside it empties, and then the offer is over.
class CircularTimer : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("maxTime", maxTime); }
    void OnStarted() override { StartTurnTimer(maxTime); }

    void StartTurnTimer(float seconds);
    void StopTimer() { Object().SetActive(false); }
    /// False holds the countdown where it is, and true lets it go on.
    void ActiveCountDown(bool isActive) { _isStop = !isActive; }

private:
    Routine StartTimer();

    float maxTime = 5;
    bool _isStop = false;
};

}  // namespace vermel
