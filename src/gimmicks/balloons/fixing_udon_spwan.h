#pragma once

#include "engine/physics/rigidbody.h"
#include "gimmicks/balloons/ballon.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A spawner whose strand hangs still, from a hidden balloon, until a random time is up or something else frees it.
class FixingUdonSpwan : public UdonSpawn {
public:
    /// Every hidden balloon, with its strand.
    static inline Event<Ref<vermel::Ballon>, Ref<SceneObject>> OnBalloonCreated;

    void Describe(Settings& settings) override;
    void OnCreated() override;
    Ref<SceneObject> CreateUdon() override;

    void SetIsSeparate(bool isSeparate) { _isSeparate = isSeparate; }
    /// None before the spawn.
    Ref<vermel::Ballon> Ballon() const { return _ballon; }
    Ref<Rigidbody> BallonBody() const { return _ballon ? _ballon->Get<Rigidbody>() : nullptr; }
    /// Drops the strand, if one hangs.
    void Release();

protected:
    void CountDownSpawn() override;

private:
    bool _isSeparate = true;
    float _fixingTimeMin = 0;
    float _fixingTimeMax = 0;
    float _fixingTime = 0;  // 0 when no release is pending.
    Ref<vermel::Ballon> _ballon;
};

}  // namespace vermel
