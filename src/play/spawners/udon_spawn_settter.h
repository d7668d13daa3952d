#pragma once

#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Makes one of the spawners under it the real one, and starts them one after another in a random order.
class UdonSpawnSettter : public Component {
public:
    void Describe(Settings& settings) override;
    /// After the spawners have drawn the delays that it replaces.
    RunOrder Order() const override { return RunOrder::Late; }
    void OnCreated() override;

    void SetFake();
    void SetSpawnDelay();

protected:
    std::vector<Ref<UdonSpawn>> _udonSpwanList;
    bool _isSettingFake = false;
    bool _isSettingSpawnDelay = false;
    float _spawnSpan = 1;
};

/// The enabled components of a type on an object and its active children.
template <class T>
std::vector<Ref<T>> EnabledInChildren(const SceneObject& object) {
    auto found = object.GetAllInChildren<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->IsEnabled(); });
    return found;
}

/// Swaps each entry with one drawn from the whole list.
template <class T>
void SwapAtRandom(std::vector<T>& list) {
    for (T& entry : list) std::swap(entry, list[Random::Index(list)]);
}

}  // namespace vermel
