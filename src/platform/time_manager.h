#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The gate that keeps an interstitial from following a rewarded video too closely. It opens again at every 30th second
/// of scaled time.
class TimeManager : public Component {
public:
    void Expose(Operations& operations) override { operations.Add("HeartRepeat", this, &TimeManager::HeartRepeat); }

    void OnStarted() override {
        CanShowInterstitial = true;
        InvokeRepeating("HeartRepeat", 0, 1);
    }

    void HeartRepeat() {
        if (++m_Time < TICKS_BETWEEN_OPENINGS) return;
        ResetTime();
        CanShowInterstitial = true;
    }

    void ResetTime() { m_Time = 0; }

    bool CanShowInterstitial = false;

private:
    static constexpr int TICKS_BETWEEN_OPENINGS = 30;

    int m_Time = 0;
};

}  // namespace vermel
