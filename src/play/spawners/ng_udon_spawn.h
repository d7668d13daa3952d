#pragma once

#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Makes a random number of strands and names one "RealUdon", the others "FakeUdon". Only the names differ: it is for
/// `NgDeleteUdon` to remove the others.
class NGUdonSpawn : public UdonSpawn {
public:
    static constexpr const char* REAL_NAME = "RealUdon";
    static constexpr const char* FAKE_NAME = "FakeUdon";

    void Describe(Settings& settings) override;
    void OnStarted() override;

    /// Each strand, once it is named.
    Event<Ref<SceneObject>> SpawnUdon;

protected:
    void CountDownSpawn() override;

private:
    int _minUdonRandom = 3;
    int _maxUdonRandom = 3;
    int _udonsQuantity = 0;  // Strands to come after the next one.
    int _targetRealUdon = 0;
    int _currentUdon = 0;
    bool _shouldCreateRealUdon = true;
};

}  // namespace vermel
