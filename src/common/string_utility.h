/*
 * Builds random lower-case texts letter by letter, from a generator forked anew for each call.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace vermel {

/// Makes up texts.
class StringUtility {
public:
    static constexpr std::string_view ALPHABET_CHARS = "abcdefghijklmnopqrstuvwxyz";

    // A length of zero or less gives an empty text, as the loop never runs.
    static std::string GenerateRandomString(int length) {
        RandomGenerator generator = Random::Fork();
        std::string text;
        for (int i = 0; i < length; ++i) text += ALPHABET_CHARS[generator.Range(0, int(ALPHABET_CHARS.size()))];
        return text;
    }
};

using StringUtils = StringUtility;

}  // namespace vermel
