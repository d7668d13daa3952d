#pragma once

#include "gimmicks/balloons/ballon.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A spawner that hangs its strand under a new balloon.
class BallonUdonSpawn : public UdonSpawn {
public:
    void Describe(Settings& settings) override;
    Ref<SceneObject> CreateUdon() override;

    void SetIsBurst(bool isBurst) { _isBurst = isBurst; }

protected:
    void DrawSpawnMarks(Marks& marks) override;

private:
    int _ballonSortingLayerNo = -1;  // A sorting order; -1 keeps the template's.
    BallonColor _color = BallonColor::Orenge;
    bool _isBurst = true;
    bool _isHasCollide = false;
    Vec2 _velocity;
    float _crosscutLine = 0;
    float _burstHeightMin = 0;
    float _burstHeightMax = 0;
    float _burstBorderX = 0;
};

/// A balloon spawner that keeps hold of its balloon, and can burst it a set time after the level began.
class BallonUdonSpawnExtend : public BallonUdonSpawn {
public:
    void Describe(Settings& settings) override;
    Ref<SceneObject> CreateUdon() override;

    /// None before the spawn.
    Ref<vermel::Ballon> Ballon() const { return _ballon; }
    void SetBallon(Ref<vermel::Ballon> ballon) { _ballon = ballon; }

protected:
    void CountDownSpawn() override;

private:
    float _lifeTime = -1;  // Negative for no end.
    Ref<vermel::Ballon> _ballon;
    float _lifeTimer = 0;
    bool _isDisconnected = false;
};

}  // namespace vermel
