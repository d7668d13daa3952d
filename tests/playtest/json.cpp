/*
 * Builds JSON strings and arrays of strings by hand, escaping what may not stand raw between
 * quotes.
 */
#include "playtest/json.h"

#include <fmt/core.h>

namespace vermel {

std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        // The unsigned cast keeps UTF-8 bytes above 127 from counting as control characters.
        json += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
    }
    return json + '"';
}

std::string JsonTexts(const std::vector<std::string>& texts) {
    std::string json;
    for (const std::string& text : texts) json += (json.empty() ? "" : ",") + JsonText(text);
    return "[" + json + "]";
}

}  // namespace vermel
