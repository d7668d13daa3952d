#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vermel {

/// Standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Nothing when the text is not in the form that EncodeBase64 writes.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vermel
