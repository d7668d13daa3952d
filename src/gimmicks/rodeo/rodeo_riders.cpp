/*
 * Sends out copies of a rider template at intervals, each of which travels right, drops its
 * spawner at a random x and is destroyed further on. RodeoSpawn settles which rider is real before
 * the parade starts and tells each copy through Init. In a rider, one routine redraws the speed
 * that OnPhysicsStep uses, while another bobs the mount independently of the travel.
 */
#include "common/fixed_step_wait.h"
#include "gimmicks/rodeo/buck.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A rider who bucks across the screen at a changing pace and drops a strand on the way.
class Rodeo2 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rodeo", _rodeo);
        settings.AddRange("minSpeed", _minSpeed, "maxSpeed", _maxSpeed);
        settings.AddRange("minRandomSpeedInterval", _minRandomSpeedInterval, "maxRandomSpeedInterval",
                          _maxRandomSpeedInterval);
        settings.Add("rotateMoveStep", _rotateMoveStep);
        settings.AddRange("minSpawnUdonX", _minSpawnUdonX, "maxSpawnUdonX", _maxSpawnUdonX);
        settings.Require("udonSpawn", _udonSpawn);
        settings.Add("destroyX", _destroyX);
    }

    // Has to be called before the rider moves, since the drop point is 0 until then.
    void Init(bool isReal) {
        _udonSpawn->SetIsFake(!isReal);
        _spawnUdonX = Random::Range(_minSpawnUdonX, _maxSpawnUdonX);
    }

    void OnCreated() override { _udonSpawn->Object().SetActive(false); }

    void OnStarted() override {
        Start(RandomSpeed());
        Start(Bob());
    }

    void OnPhysicsStep() override {
        Object().Move({_speed * Time::FixedStep(), 0});
        const float x = Object().Position().x;
        // The flag is exchanged only once x has reached the drop point, so the drop happens a
        // single time.
        if (x >= _spawnUdonX && !std::exchange(_isUdonSpawned, true)) {
            // Detached first, so that the spawner stays where it was dropped and is not destroyed
            // along with the rider.
            _udonSpawn->Object().SetParent({});
            _udonSpawn->Object().SetActive(true);
        }
        // A rider that got here before its drop point would drop nothing, so destroyX belongs
        // beyond maxSpawnUdonX, as 5 is beyond 2.
        if (x >= _destroyX) Destroy(Object());
    }

private:
    static constexpr float MaxLocalY = 2.7f;
    static constexpr float MinLocalY = 1.7f;
    static constexpr float MinRotation = -10;
    static constexpr float MaxRotation = 5;

    Routine RandomSpeed() {
        for (;;) {
            _speed = Random::Range(_minSpeed, _maxSpeed);
            const float interval = Random::Range(_minRandomSpeedInterval, _maxRandomSpeedInterval);
            // Waits for one physics step or more, so an interval of 0 does not ask for an empty
            // wait in an endless loop.
            co_await FixedStepWait::Wait(std::max(interval, Time::FixedStep()));
        }
    }

    Routine Bob() {
        for (;;) {
            co_await Rotate(MinLocalY, MaxLocalY, MaxRotation);
            co_await Rotate(MinLocalY, MaxLocalY, MinRotation);
        }
    }

    Routine Rotate(float minY, float maxY, float rotation) {
        return Buck(maxY - minY, rotation, _rotateMoveStep,
                    [this, base = _rodeo->LocalPosition()](float lift, float angle) {
                        _rodeo->SetLocalPosition(base + Vec2(0, lift));
                        _rodeo->SetLocalAngle(angle);
                    });
    }

    Ref<SceneObject> _rodeo;
    float _minSpeed = 1;
    float _maxSpeed = 3;
    float _minRandomSpeedInterval = 0.5f;
    float _maxRandomSpeedInterval = 1;
    int _rotateMoveStep = 20;  // Physics steps of half a bob.
    float _minSpawnUdonX = -2;
    float _maxSpawnUdonX = 2;
    Ref<UdonSpawn> _udonSpawn;
    float _destroyX = 5;
    float _speed = 0;
    float _spawnUdonX = 0;
    bool _isUdonSpawned = false;
};
REGISTER_COMPONENT(Rodeo2);

/// Sends out a parade of riders, of whom one carries the real strand.
class RodeoSpawn : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rodeoTemplate", _rodeoTemplate);
        settings.Require("positions", _positions);
        settings.AddRange("minWaitTime", _minWaitTime, "maxWaitTime", _maxWaitTime);
        settings.AddRange("minInterval", _minInterval, "maxInterval", _maxInterval);
        settings.AddRange("minRealIndex", _minRealIndex, "maxRealIndex", _maxRealIndex);
    }

    void OnCreated() override {
        // The template itself stays out of the parade and serves only to be copied.
        _rodeoTemplate->Object().SetActive(false);
        _realIndex = Random::Range(_minRealIndex, _maxRealIndex + 1);
    }

    void OnStarted() override { Start(SendRiders()); }

private:
    static constexpr int RIDERS_AFTER_THE_REAL_ONE = 5;

    Routine SendRiders() {
        co_await FixedStepWait::Wait(Random::Range(_minWaitTime, _maxWaitTime));
        // The count follows the real rider: with a real index of 5, i runs from 0 to 10, which
        // makes eleven riders, five of them after the real one.
        for (int i = 0; i <= _realIndex + RIDERS_AFTER_THE_REAL_ONE; ++i) {
            const auto rider = InstantiateAt(_rodeoTemplate->Object(), Random::Pick(_positions));
            // Comes before the activation, so the rider has its drop point and its spawner knows
            // whether it is fake by the time it sets off.
            rider->Get<Rodeo2>()->Init(i == _realIndex);
            rider->SetActive(true);
            co_await FixedStepWait::Wait(Random::Range(_minInterval, _maxInterval));
        }
    }

    Ref<Rodeo2> _rodeoTemplate;
    std::vector<Vec2> _positions;
    float _minWaitTime = 0.5f;
    float _maxWaitTime = 1;
    float _minInterval = 0.4f;
    float _maxInterval = 0.7f;
    int _minRealIndex = 5;
    int _maxRealIndex = 10;
    int _realIndex = 0;
};
REGISTER_COMPONENT(RodeoSpawn);

}  // namespace vermel
