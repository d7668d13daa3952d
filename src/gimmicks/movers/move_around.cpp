/*
 * Advances an angle at a speed drawn once and moves the body to the matching point of a circle.
 * The centre is read afresh on each step, so the circle goes along with a centre that moves.
 */
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Carries its body round a centre, clockwise from straight up.
class MoveAround : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("center", _center);
        settings.Add("radius", _radius);
        settings.AddRange("minSpeed", _minSpeed, "maxSpeed", _maxSpeed);
        settings.Add("startAngle", _startAngle);
    }

    void OnCreated() override {
        _rigidbody = Get<Rigidbody>();
        _rad = Radians(_startAngle);
        _speed = Random::Range(_minSpeed, _maxSpeed);
        Object().SetPosition(PointOnCircle());
    }

    void OnPhysicsStep() override {
        _rad += _speed * Time::FixedStep();
        _rigidbody->MovePosition(PointOnCircle());
    }

private:
    // Sine goes to x and cosine to y, so angle 0 is straight up: with radius 2, 90 degrees gives
    // (2, 0) from the centre.
    Vec2 PointOnCircle() const { return _center->Position() + _radius * Vec2(std::sin(_rad), std::cos(_rad)); }

    Ref<SceneObject> _center;
    float _radius = 1;
    float _minSpeed = 1;  // Radians a second.
    float _maxSpeed = 1;
    float _startAngle = 0;
    Ref<Rigidbody> _rigidbody;
    float _rad = 0;
    float _speed = 0;
};
REGISTER_COMPONENT(MoveAround);

}  // namespace vermel
