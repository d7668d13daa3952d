/*
 * Decides which balloons of a group burst, and when. One component picks a single spawner as it is
 * created and leaves bursting by height on for that one alone. The other waits, gathers the
 * balloons that exist by then, and bursts them one at a time in random order.
 */
#include "common/fixed_step_wait.h"
#include "gimmicks/balloons/ballon_udon_spawn.h"
#include "play/spawners/udon_spawn_settter.h"

namespace vermel {

/// A group of balloon spawners of which only one bursts by height.
class BallonUdonSpawnSettter : public UdonSpawnSettter {
public:
    void Describe(Settings& settings) override {
        UdonSpawnSettter::Describe(settings);
        settings.Add("isSettingBurst", _isSettingBurst);
    }

    void OnCreated() override {
        UdonSpawnSettter::OnCreated();
        // With the setting off, the spawners keep their own burst flags.
        if (!_isSettingBurst || _udonSpwanList.empty()) return;
        const auto bursting = Random::Pick(_udonSpwanList);
        for (const auto& spawner : _udonSpwanList) {
            const auto balloons = spawner->Get<BallonUdonSpawn>();
            // Spawners earlier in the list have already been changed when this is thrown.
            if (!balloons) throw Error(spawner->Object().Path() + " is not a balloon spawner");
            balloons->SetIsBurst(spawner == bursting);
        }
    }

    // The flag is read in OnCreated alone, so a call after that has no effect on the spawners.
    void SetIsSettingBurst(bool isSetting) { _isSettingBurst = isSetting; }

private:
    bool _isSettingBurst = false;
};
REGISTER_COMPONENT(BallonUdonSpawnSettter);

/// Bursts the balloons of several spawners one after another, in a random order.
class RandomBurstBalloon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("spawns", _spawns);
        settings.AddRange("minDelay", _minDelay, "maxDelay", _maxDelay);
        settings.AddRange("minInterval", _minInterval, "maxInterval", _maxInterval);
    }

    void OnStarted() override { Start(BurstAll()); }

private:
    Routine BurstAll() {
        co_await FixedStepWait::Wait(Random::Range(_minDelay, _maxDelay));
        // Gathered after the delay, and once: a spawner without a balloon at this moment is left
        // out for good.
        _ballons = BallonsOf(_spawns);
        while (!_ballons.empty()) {
            const auto next = _ballons.begin() + Random::Index(_ballons);
            // A balloon may have gone since the list was made. Its turn then passes without a
            // burst, but the interval is still waited out.
            if (*next) (*next)->BallonExplosive();
            _ballons.erase(next);
            co_await FixedStepWait::Wait(Random::Range(_minInterval, _maxInterval));
        }
    }

    std::vector<Ref<BallonUdonSpawnExtend>> _spawns;
    float _minDelay = 0;
    float _maxDelay = 0;
    float _minInterval = 0;
    float _maxInterval = 0;
    std::vector<Ref<Ballon>> _ballons;
};
REGISTER_COMPONENT(RandomBurstBalloon);

}  // namespace vermel
