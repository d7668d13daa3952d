#pragma once

#include <map>
#include <string>

#include "engine/core/data.h"

namespace vermel {

/// The values that `$name`, `${name}` and `$(arithmetic)` stand for in one use of a template.
class Parameters {
public:
    void Set(const std::string& name, Data value) { _values[name] = std::move(value); }
    const Data* Find(std::string_view name) const;

    /// `data` with every parameter in it filled in. Throws for an unknown one.
    Data Fill(const Data& data) const;

private:
    const Data& Get(std::string_view name, const Data& where) const;
    std::string FillText(const Data& data) const;

    std::map<std::string, Data, std::less<>> _values;
};

}  // namespace vermel
