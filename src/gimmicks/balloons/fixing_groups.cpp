#include "common/fixed_step_wait.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// A group of fixing spawners of which only one lets go by time.
class FixingUdonSpwanSetter : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("isSettingSeparete", _isSettingSeparete); }

    void OnCreated() override {
        _udonSpwanList = Object().GetAllInChildren<FixingUdonSpwan>();
        if (!_isSettingSeparete || _udonSpwanList.empty()) return;
        const auto separating = Random::Pick(_udonSpwanList);
        for (const auto& spawner : _udonSpwanList) spawner->SetIsSeparate(spawner == separating);
    }

private:
    std::vector<Ref<FixingUdonSpwan>> _udonSpwanList;
    bool _isSettingSeparete = false;
};
REGISTER_COMPONENT(FixingUdonSpwanSetter);

/// Frees the strand of one of several fixing spawners with a pop, after a random delay.
class RandomSeparateUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("spawns", _spawns);
        settings.AddRange("minDelay", _minDelay, "maxDelay", _maxDelay);
    }

    void OnStarted() override { Start(BurstOne()); }

private:
    Routine BurstOne() {
        co_await FixedStepWait::Wait(Random::Range(_minDelay, _maxDelay));
        if (const auto ballons = BallonsOf(_spawns); !ballons.empty()) Random::Pick(ballons)->BallonExplosive();
    }

    std::vector<Ref<FixingUdonSpwan>> _spawns;
    float _minDelay = 0;
    float _maxDelay = 0;
};
REGISTER_COMPONENT(RandomSeparateUdon);

}  // namespace vermel
