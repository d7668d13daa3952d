/*
 * Reads a `std::map` by key and returns a copy of the value or the default.
 */
#pragma once

#include <map>
#include <type_traits>

namespace vermel {

/// Lookups that never add an entry.
class DictionaryExtensions {
public:
    // `type_identity_t` lets the map alone decide K and V, so other arguments convert.
    template <class K, class V>
    static V GetValueOrDefault(const std::map<K, V>& source, const std::type_identity_t<K>& key,
                               const std::type_identity_t<V>& defaultValue = {}) {
        const auto found = source.find(key);
        return found == source.end() ? defaultValue : found->second;
    }
};

}  // namespace vermel
