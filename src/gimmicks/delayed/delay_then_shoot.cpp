/*
 * Launches one body once, by one of two clocks. OnStarted picks and hides the target, then either
 * starts a routine or arms the countdown in the physics step, and both end in Launch.
 */
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Hides a body, or a copy of one of several, and after a delay shows it and pushes it.
class DelayThenShoot : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("targetRigidBody", _targetRigidBody);
        settings.Add("direction", _direction);
        settings.Add("forceValue", _forceValue);
        settings.Add("delayTime", _delayTime);
        settings.Add("isRandomObj", _isRandomObj);
        settings.Add("listObjs", _listObjs);
        settings.Add("spawnPositon", _spawnPositon);
        settings.Add("shouldUseFixedUpdate", _shouldUseFixedUpdate);
        settings.Add("shouldResetVelocity", _shouldResetVelocity);
    }

    void OnStarted() override {
        // The copy takes the place of any configured target, so the rest of the class need not
        // know which was used.
        if (_isRandomObj)
            _targetRigidBody =
                InstantiateAt(Random::Pick(_listObjs), _spawnPositon->Position(), Object())->Get<Rigidbody>();
        _targetRigidBody->Object().SetActive(false);

        _shoulUpdate = _shouldUseFixedUpdate;
        if (!_shoulUpdate) Start(ActiveObj());
    }

    void OnPhysicsStep() override {
        // Disarming before the launch makes it happen once. The delay is counted down only while
        // armed.
        if (!_shoulUpdate || (_delayTime -= Time::FixedStep()) > 0) return;
        _shoulUpdate = false;
        Launch();
    }

private:
    Routine ActiveObj() {
        co_await Seconds(_delayTime);
        // This reset belongs to the routine's route alone; the physics step launches without it.
        if (_shouldResetVelocity) _targetRigidBody->SetVelocity({});
        Launch();
    }

    void Launch() {
        _targetRigidBody->Object().SetActive(true);
        // The direction is not normalised, so its length counts: {0, 2} with a force value of 100
        // pushes with 200.
        _targetRigidBody->AddForce(_direction * _forceValue);
    }

    Ref<Rigidbody> _targetRigidBody;
    Vec2 _direction;
    float _forceValue = 0;
    float _delayTime = 0;
    bool _isRandomObj = false;
    std::vector<Ref<SceneObject>> _listObjs;
    Ref<SceneObject> _spawnPositon;
    bool _shouldUseFixedUpdate = false;
    bool _shoulUpdate = false;
    bool _shouldResetVelocity = false;
};
REGISTER_COMPONENT(DelayThenShoot);

}  // namespace vermel
