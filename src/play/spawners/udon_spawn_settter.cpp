/*
 * Adjusts spawners before they spawn, in two independent ways: by choosing which one is real and
 * by staggering their delays. One component collects the enabled spawners under itself and applies
 * whichever steps its flags ask for. The other takes a list from its settings and makes just the
 * real-or-decoy choice.
 */
#include "play/spawners/udon_spawn_settter.h"

namespace vermel {

void UdonSpawnSettter::Describe(Settings& settings) {
    settings.Add("isSettingFake", _isSettingFake);
    settings.Add("isSettingSpawnDelay", _isSettingSpawnDelay);
    settings.Add("spawnSpan", _spawnSpan);
}

void UdonSpawnSettter::OnCreated() {
    _udonSpwanList = EnabledInChildren<UdonSpawn>(Object());
    if (_isSettingFake) SetFake();
    if (_isSettingSpawnDelay) SetSpawnDelay();
}

void UdonSpawnSettter::SetFake() {
    if (_udonSpwanList.empty()) return;
    const auto real = Random::Pick(_udonSpwanList);
    // The flag is read when a strand is made, so it does not change strands that already exist.
    for (const auto& spawner : _udonSpwanList) spawner->SetIsFake(spawner != real);
}

void UdonSpawnSettter::SetSpawnDelay() {
    SwapAtRandom(_udonSpwanList);
    // Turns start at 1 because a delay of 0 would disarm a spawner. Three spawners with a span of
    // 0.5 get 0.5, 1 and 1.5 s.
    for (int turn = 1; const auto& spawner : _udonSpwanList) spawner->SetSpawnDelay(_spawnSpan * float(turn++));
}

REGISTER_COMPONENT(UdonSpawnSettter);

/// Makes one spawner of a list real and the others decoys.
class RandomRealUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawns", _udonSpawns);
        settings.Add("test", _test);
        settings.Add("testIndex", _testIndex);
    }

    void OnCreated() override {
        // With the test flag set, the index fixes the real one; it must lie within the list, as
        // `at` throws otherwise.
        const auto real = _test ? _udonSpawns.at(_testIndex) : Random::Pick(_udonSpawns);
        for (const auto& spawner : _udonSpawns) spawner->SetIsFake(spawner != real);
    }

private:
    std::vector<Ref<UdonSpawn>> _udonSpawns;
    bool _test = false;
    int _testIndex = 0;
};
REGISTER_COMPONENT(RandomRealUdon);

}  // namespace vermel
