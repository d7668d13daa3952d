#include "engine/core/component.h"

namespace vermel {

/// Hides its object unless the game was built with the option VERMEL_DEVELOPER.
class DeveloperOnly : public Component {
public:
    void OnCreated() override { Object().SetActive(VERMEL_DEVELOPER); }
};
REGISTER_COMPONENT(DeveloperOnly);

}  // namespace vermel
