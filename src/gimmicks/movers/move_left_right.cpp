/*
 * Steps a body sideways at a speed drawn once, turning it at each line. Face keeps the heading and
 * the scale in step, so later changes of direction go through it. The height is taken at creation
 * and set again on every step, so the walk stays level.
 */
#include "common/transform_extension.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Walks its body to and fro between two lines, facing the way it goes.
class MoveLeftRight : public Component {
public:
    void Describe(Settings& settings) override {
        settings.AddRange("minSpeed", _minSpeed, "maxSpeed", _maxSpeed);
        settings.AddRange("minX", _minX, "maxX", _maxX);
        settings.Add("leftDirectionScaleX", _leftDirectionScaleX);
        settings.Add("rightDirectionScaleX", _rightDirectionScaleX);
        settings.Add("isRandomPosition", _isRandomPosition);
        settings.Add("isRandomDirection", _isRandomDirection);
    }

    void OnCreated() override {
        _rigidbody = Get<Rigidbody>();
        _initY = Object().Position().y;
        _speed = Random::Range(_minSpeed, _maxSpeed);
        if (_isRandomPosition) Object().SetPosition({Random::Range(_minX, _maxX), _initY});
        if (_isRandomDirection)
            Face(Random::Coin());
        else
            _isLeft = Object().LocalScale().x == _leftDirectionScaleX;
    }

    void OnPhysicsStep() override {
        float x = _rigidbody->Position().x + (_isLeft ? -_speed : _speed) * Time::FixedStep();
        // Only the line ahead is tested, so a body that starts beyond the other one walks back in
        // instead of turning on the spot. With maxX at 2.5, a step that would reach 2.53 ends at
        // 2.5 and the next goes left.
        if (_isLeft ? x <= _minX : x >= _maxX) {
            x = _isLeft ? _minX : _maxX;
            Face(!_isLeft);
        }
        _rigidbody->MovePosition({x, _initY});
    }

private:
    void Face(bool isLeft) {
        _isLeft = isLeft;
        TransformExtension::SetLocalScaleX(Object(), isLeft ? _leftDirectionScaleX : _rightDirectionScaleX);
    }

    float _minSpeed = 1;
    float _maxSpeed = 2;
    float _minX = -2.5f;
    float _maxX = 2.5f;
    float _leftDirectionScaleX = 1;
    float _rightDirectionScaleX = -1;
    bool _isRandomPosition = true;
    bool _isRandomDirection = true;
    Ref<Rigidbody> _rigidbody;
    float _initY = 0;
    float _speed = 0;
    bool _isLeft = false;
};
REGISTER_COMPONENT(MoveLeftRight);

}  // namespace vermel
