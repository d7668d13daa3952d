#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Marks a rewarded video in progress, and passes its result on to the screen that asked for it.
class RewardVideoListener : public Component {
public:
    enum class RewardType {
        None,
        Roulette,
        ContinueRoulette,
        SpecialRoulette,
        Gacha,
        ContinueGacha,
        SpecialGacha,
        SkinCylinderTrial,
        SkinUdonTrial
    };

    /// Hands the plugin's answer to the first listener, if there is one. Only "true" means watched.
    static void Deliver(const std::string& isSuccess);

    void OnReward(bool isComplete) { Reward.Raise(isComplete); }

    Event<bool> Reward;
    RewardType TypeReward = RewardType::None;
};

}  // namespace vermel
