#pragma once

#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

class Udon;

/// A component beside a shooter that is handed each strand shot while the shooter is not set to decoys.
class ShotUdonReceiver {
public:
    virtual void setUdon(Udon& udon) = 0;

protected:
    ~ShotUdonReceiver() = default;
};

/// The steps that every strand shooter shares: its settings, the shot that pushes the strand out, and the real strand
/// mixed in among decoys. A kind of shooter says how long its muzzle stays shut after a shot and how it counts down.
class ShooterSteps : public UdonSpawn {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;
    Ref<SceneObject> CreateUdon() override;

    /// Also draws anew which shot is the real one.
    void SetIsMixedTrue(bool isMixed);
    /// Gives way while the real shot is the next one.
    void SetIsFake(bool isFake) { _isFake = isFake && !IsRealShotNext(); }

protected:
    /// Seconds from a shot until the listed colliders are on again.
    virtual float ReactiveSeconds() const = 0;

    Vec2 _addForcePower;
    bool _isNotOwnShot = false;
    bool _isEndless = false;

private:
    bool IsRealShotNext() const { return _isMixedTrue && _trueNo == 0; }
    Routine ShotThenReactiveCollider(Ref<SceneObject> udon);
    void SetCollidersEnabled(bool enabled);

    bool _isMixedTrue = false;
    int _trueNoMin = 0;
    int _trueNoMax = 0;
    int _trueNo = -1;  // Shots to go before the real one.
    bool shouldDeactiveCollider = false;
    std::vector<Ref<Collider>> _listCollider;
};

/// A spawner that pushes its strand out: by its own countdown, once or without end, or when told to. A shooter of
/// decoys can mix in one real strand.
class UdonShooter : public ShooterSteps {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;

    void Shot() { CreateUdon(); }

protected:
    void CountDownSpawn() override;
    float ReactiveSeconds() const override { return _timeReactive; }

private:
    float _timeReactive = 0.1f;
};

}  // namespace vermel
