/*
 * Searches, splits and marks up text without changing the caller's string. Comparisons are exact,
 * and the markup methods insert the text as given, so their results can be nested.
 */
#include "common/string_extensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace vermel {

bool StringExtensions::AnyEqual(std::string_view self, Texts targets) {
    return std::ranges::find(targets, self) != targets.end();
}

std::vector<std::string> StringExtensions::Split(std::string_view self, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the whole text is
    // one piece.
    for (size_t cut; !separator.empty() && (cut = self.find(separator)) != self.npos;) {
        pieces.emplace_back(self.substr(0, cut));
        self.remove_prefix(cut + separator.size());
    }
    // The rest is added even when empty: "a," split at "," gives "a" and "".
    pieces.emplace_back(self);
    return pieces;
}

int StringExtensions::CountOf(std::string_view self, Texts targets) {
    int count = 0;
    for (const std::string_view target : targets) {
        // Steps on by one char, so overlaps count: "aa" is found twice in "aaa".
        for (size_t at = self.find(target); at != self.npos; at = self.find(target, at + 1)) ++count;
    }
    return count;
}

std::string StringExtensions::Coloring(std::string_view text, std::string_view color) {
    return fmt::format("<color={0}>{1}</color>", color, text);
}

std::string StringExtensions::Resize(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string StringExtensions::Bold(std::string_view text) {
    return fmt::format("<b>{0}</b>", text);
}

std::string StringExtensions::Italic(std::string_view text) {
    return fmt::format("<i>{0}</i>", text);
}

}  // namespace vermel
