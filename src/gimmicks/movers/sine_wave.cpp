#include "engine/physics/rigidbody.h"

namespace vermel {

/// Lifts and lowers a row of bodies about its own height, so that a wave runs through them.
class SineWave : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("factor", _factor);
        settings.Add("amplitude", _amplitude);
        settings.Add("speed", _speed);
        settings.Require("objects", _objects);
    }

    void OnPhysicsStep() override {
        _time += Time::FixedStep() * _speed;
        for (float i = 0; const auto& body : _objects)
            body->MovePosition(
                {body->Position().x, Object().Position().y + std::sin(_time + _factor * i++) * _amplitude});
    }

private:
    float _factor = 0.1f;  // Radians from one body to the next.
    float _amplitude = 0.5f;
    float _speed = 1;
    std::vector<Ref<Rigidbody>> _objects;
    float _time = 0;
};
REGISTER_COMPONENT(SineWave);

}  // namespace vermel
