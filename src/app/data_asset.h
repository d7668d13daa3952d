#pragma once

#include "engine/core/per_run.h"
#include "engine/core/resources.h"

namespace vermel {

/// The run's one T, filled on first use from the resource `T::PATH`. Without that file T's own defaults stand.
template <class T>
T& DataAsset() {
    struct Loaded {
        Loaded() { Resources::Read(T::PATH, asset); }
        T asset;
    };
    static PerRun<Loaded> loaded;
    return loaded->asset;
}

}  // namespace vermel
