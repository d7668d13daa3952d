#pragma once

#include "play/spawners/udon_spawn.h"

namespace vermel {

class YVMUdon;

/// The draw mode's spawner. Behind a gate its strand waits until the first stroke has ended, and fire fails the level.
/// Its strands are not announced to the main game's listeners.
class YVMUdonSpawn : public UdonSpawn {
public:
    Ref<SceneObject> CreateUdon() override;

    void SetUdonKinematic(bool value);
    void SetInfor(float length, float angle, float spawnDelayMin, float spawnDelayMax, bool isFlip);

protected:
    void CountDownSpawn() override;
    bool IsLevelPlaying() const override;
    const char* TemplatePath() const override {
        return _isBig ? "ILoveVermel/Prefab/BigUdon" : "ILoveVermel/Prefab/Udon";
    }

private:
    Ref<YVMUdon> udon;
    bool _isActivatedUdon = false;
};

}  // namespace vermel
