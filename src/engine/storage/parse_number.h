#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vermel {

/// The number that the whole text spells, in any locale; nothing when it spells none or T cannot hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace vermel
