#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace vermel {

/// Which object or component of a deep copy stands for which original.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies[original.Id().slot] = &copy; }

    Tracked* Find(Identity original) const {
        const auto found = _copies.find(original.slot);
        return found != _copies.end() && original.IsAlive() ? found->second : nullptr;
    }

private:
    std::unordered_map<std::uint32_t, Tracked*> _copies;
};

}  // namespace vermel
