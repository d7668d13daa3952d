#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Rocks a cup from side to side, slowing towards each end. Half the time it sets out the other way, to `OTHER_WAY`.
class CupRotateController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("speed", _speed);
        settings.Add("rotateValue", _rotateValue);
    }

    void OnStarted() override {
        _cupBody = Object().GetInChildren<Rigidbody>();
        _cupCollider = Object().GetInChildren<EdgeCollider>();
        if (Random::Range(0, 2) == 1) _rotateValue = OTHER_WAY;
    }

    void OnPhysicsStep() override {
        const float angle = _cupBody->Angle();
        if (_rotateValue < 0 ? angle <= _rotateValue + NEAR_ENOUGH : angle >= _rotateValue - NEAR_ENOUGH)
            _rotateValue = -_rotateValue;
        _cupBody->MoveRotation(angle + DeltaAngle(angle, _rotateValue) * Clamp01(_speed * Time::FixedStep()));
        if (_cupCollider) {  // Laid down afresh, so that its contacts are found again at the new angle.
            _cupCollider->SetEnabled(false);
            _cupCollider->SetEnabled(true);
        }
    }

private:
    static constexpr float NEAR_ENOUGH = 1;
    static constexpr float OTHER_WAY = -70;  // Degrees, whatever the scene's angle.

    float _speed = 3;
    float _rotateValue = 70;  // The angle that it is turning to.
    Ref<Rigidbody> _cupBody;
    Ref<EdgeCollider> _cupCollider;
};
REGISTER_COMPONENT(CupRotateController);

}  // namespace vermel
