#include "engine/core/component.h"

namespace vermel {

/// Lays its children out on a circle when told to: by name, clockwise from the top.
class CircleDeployer : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("radius", _radius); }
    void Expose(Operations& operations) override { operations.Add("Deploy", this, &CircleDeployer::Deploy); }
    void OnEdited() override { Deploy(); }

    void Deploy() {
        auto children = Object().Children();
        std::ranges::stable_sort(children, {}, [](const auto& child) { return child->Name(); });
        for (float i = 0; const auto& child : children) {
            child->SetPosition(Object().Position() + _radius * Direction(90 - 360 * i++ / float(children.size())));
            child->SetZ(Object().Z());
        }
    }

private:
    float _radius = 0;
};
REGISTER_COMPONENT(CircleDeployer);

}  // namespace vermel
