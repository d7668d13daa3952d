#include "engine/core/component.h"

namespace vermel {

/// Turns its object while the children stay upright, like the cabins of a big wheel.
class RotateAroundParent : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("degreePerSecond", _degreePerSecond); }

    void OnFrame() override {
        const float turn = _degreePerSecond * Time::Delta();
        Object().Turn(turn);
        for (const auto& child : Object().Children()) child->Turn(-turn);
    }

private:
    float _degreePerSecond = 30;
};
REGISTER_COMPONENT(RotateAroundParent);

}  // namespace vermel
