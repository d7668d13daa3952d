#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vermel {

/// Enumerators from 0 up to this have names in scene files.
constexpr int NAMED_ENUMERATORS = 40;

/// Reads the name out of the compiler's own signature, "... [with auto Value = Colour::Red]". A value without a name
/// shows there as a cast, "(Colour)7", and gives an empty text.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

/// The names of an `enum class`, by value.
template <class Enum>
constexpr auto ENUM_NAMES = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, NAMED_ENUMERATORS>());

}  // namespace vermel
