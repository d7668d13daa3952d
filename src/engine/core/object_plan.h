#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"

namespace vermel {

/// An object of a file with its templates, parameters, repeats and overrides worked out.
struct ObjectPlan {
    /// For a list of object entries.
    static std::vector<ObjectPlan> OfList(const Data& entries);
    /// For the template at a resource path, with its parameters' defaults.
    static ObjectPlan OfTemplate(const Data& path);

    std::string Name() const;

    /// The object's own keys, such as `name` and `at`.
    Data properties{.kind = Data::Kind::Map};
    /// Each one's key is its class.
    std::vector<Data> components;
    std::vector<ObjectPlan> children;
};

}  // namespace vermel
