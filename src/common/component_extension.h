#pragma once

#include "engine/core/component.h"

namespace vermel {

class ComponentExtension {
public:
    /// A routine, for the caller to start, that calls an action after scaled seconds. `Component::After` is the short
    /// form.
    template <class Action, class... Args>
    static Routine DelayMethod(float waitTime, Action action, Args... args) {
        co_await Seconds(waitTime);
        action(args...);
    }
};

}  // namespace vermel
