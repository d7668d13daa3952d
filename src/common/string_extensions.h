/*
 * Stateless text helpers: tests, splitting and counting, and wrappers that mark a text up. Each
 * named colour goes through Coloring and each named size through Resize, so a change to either of
 * those reaches all its shorthands.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vermel {

/// Comparing, cutting and marking up texts.
class StringExtensions {
public:
    using Texts = std::initializer_list<std::string_view>;

    static bool AnyEqual(std::string_view self, Texts targets);
    // Only the length counts: a text of blanks is not empty, while a view without data is.
    static bool IsNullOrEmpty(std::string_view self) { return self.empty(); }
    /// Keeps empty pieces, so there is always at least one.
    static std::vector<std::string> Split(std::string_view self, std::string_view separator);
    // Looks at the very start and nowhere else; an empty format matches every text.
    static bool ContainsFormatInFront(std::string_view self, std::string_view format) {
        return self.starts_with(format);
    }
    /// Overlapping occurrences count.
    static int CountOf(std::string_view self, Texts targets);

    static std::string Coloring(std::string_view text, std::string_view color);
    static std::string Red(std::string_view text) { return Coloring(text, "red"); }
    static std::string Green(std::string_view text) { return Coloring(text, "green"); }
    static std::string Blue(std::string_view text) { return Coloring(text, "blue"); }
    // The shorthands below pass 9, 11 and 16.
    static std::string Resize(std::string_view text, int size);
    static std::string Small(std::string_view text) { return Resize(text, 9); }
    static std::string Medium(std::string_view text) { return Resize(text, 11); }
    static std::string Large(std::string_view text) { return Resize(text, 16); }
    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);
};

}  // namespace vermel
