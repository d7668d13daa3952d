#include "engine/core/component.h"

namespace vermel {

/// Destroys its object some scaled seconds after it starts.
class AutoDestroy : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("timeDestroy", TimeDestroy); }
    void OnStarted() override {
        After(TimeDestroy, [this] { Destroy(Object()); });
    }

    float TimeDestroy = 0;
};
REGISTER_COMPONENT(AutoDestroy);

/// The same, with its setting under another name.
class AutoRemove : public AutoDestroy {
public:
    void Describe(Settings& settings) override { settings.Add("duration", TimeDestroy); }
};
REGISTER_COMPONENT(AutoRemove);

}  // namespace vermel
