#pragma once

#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A spawner that repeats a number of times; a negative number never runs out.
class EndlessUdonSpawn : public UdonSpawn {
public:
    void Describe(Settings& settings) override;
    void SetUdonNum(int count) { _udonNum = count; }

protected:
    void CountDownSpawn() override;

private:
    int _udonNum = -1;
};

}  // namespace vermel
