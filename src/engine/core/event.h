#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace vermel {

/// A list of handlers, called in the order in which they were added. Each handler has an owner and goes with it, so a
/// destroyed subscriber is never called, and a static event carries nothing from one run into the next.
template <class... Args>
class Event {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        std::erase_if(_handlers, [](const auto& held) { return !held->owner.IsAlive(); });
        _handlers.push_back(std::make_shared<Handler>(Handler{owner->Id(), std::move(handler)}));
    }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Remove(const Tracked* owner) {
        for (const auto& held : _handlers)
            if (held->owner == owner->Id()) held->owner = {};
    }

    /// Handlers may add and remove handlers; one added meanwhile waits for the next time.
    void Raise(Args... args) const {
        for (const auto handlers = _handlers; const auto& held : handlers)
            if (held->owner.IsAlive()) held->call(args...);
    }

private:
    struct Handler {
        Identity owner;
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Handler>> _handlers;
};

}  // namespace vermel
