#include "engine/physics/rigidbody.h"

namespace vermel {

/// Sets its body rolling with one step's torque.
class RollingObject : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("force", force); }
    void OnStarted() override { Get<Rigidbody>()->AddTorque(force); }

private:
    float force = 0;
};
REGISTER_COMPONENT(RollingObject);

}  // namespace vermel
