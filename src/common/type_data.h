#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"

namespace vermel {

/// The values of an `enum class` by name and by number.
template <class T>
class TypeData {
public:
    static constexpr int GetTypeNum() {
        return static_cast<int>(NAMES.size() - std::ranges::count(NAMES, std::string_view()));
    }

    static constexpr T NoToType(int targetNo) { return static_cast<T>(targetNo); }

    static constexpr bool ContainsKey(std::string_view targetKey) {
        return !targetKey.empty() && std::ranges::find(NAMES, targetKey) != NAMES.end();
    }

    /// Throws when no value has that name.
    static T KeyToType(std::string_view targetKey) {
        if (!ContainsKey(targetKey)) throw Error("No value is named '" + std::string(targetKey) + "'");
        return static_cast<T>(std::ranges::find(NAMES, targetKey) - NAMES.begin());
    }

protected:
    static constexpr const auto& NAMES = ENUM_NAMES<T>;
};

/// `TypeData`, with a walk over all values.
template <class T>
class EnumUtility : public TypeData<T> {
public:
    template <class Action>
    static void ExcuteActionInAllValue(Action action) {
        for (size_t no = 0; no < TypeData<T>::NAMES.size(); ++no) {
            if (!TypeData<T>::NAMES[no].empty()) action(static_cast<T>(no));
        }
    }
};

}  // namespace vermel
