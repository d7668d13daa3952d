/*
 * Declares helpers that write text and lists of texts as JSON.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vermel {

std::string JsonText(std::string_view text);
std::string JsonTexts(const std::vector<std::string>& texts);

}  // namespace vermel
