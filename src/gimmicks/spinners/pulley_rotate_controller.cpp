#include "engine/physics/rigidbody.h"

namespace vermel {

/// Turns its body with the cup's sideways position, anticlockwise as the cup goes right.
class PulleyRotateController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("cylinder", _cylinder);
        settings.Add("maxAngularVelocity", _maxAngularVelocity);
    }

    void OnFrame() override {
        const float angle = _cylinder->Position().x * DEGREES_A_UNIT;
        Get<Rigidbody>()->MoveRotation(std::clamp(angle, -_maxAngularVelocity, _maxAngularVelocity));
    }

private:
    static constexpr float DEGREES_A_UNIT = 120;

    Ref<SceneObject> _cylinder;
    float _maxAngularVelocity = 260;  // The largest angle either way.
};
REGISTER_COMPONENT(PulleyRotateController);

}  // namespace vermel
