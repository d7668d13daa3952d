#include "engine/physics/rigidbody.h"

namespace vermel {

/// Rocks a cup from side to side, slowing towards each end.
class CupRotateController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("speed", _speed);
        settings.Add("rotateValue", _rotateValue);
    }

    void OnStarted() override {
        _cupBody = Object().GetInChildren<Rigidbody>();
        if (Random::Coin()) _rotateValue = -_rotateValue;
    }

    void OnPhysicsStep() override {
        const float angle = _cupBody->Angle();
        if (_rotateValue < 0 ? angle <= _rotateValue + NEAR_ENOUGH : angle >= _rotateValue - NEAR_ENOUGH)
            _rotateValue = -_rotateValue;
        _cupBody->MoveRotation(angle + DeltaAngle(angle, _rotateValue) * Clamp01(_speed * Time::FixedStep()));
    }

private:
    static constexpr float NEAR_ENOUGH = 1;

    float _speed = 3;
    float _rotateValue = 70;  // The angle that it is turning to.
    Ref<Rigidbody> _cupBody;
};
REGISTER_COMPONENT(CupRotateController);

}  // namespace vermel
