/*
 * Pins down the edge cases of splitting and counting in `StringExtensions`.
 */
#include "common/string_extensions.h"

#include <gmock/gmock.h>

namespace vermel {
namespace {

using testing::ElementsAre;

TEST(StringExtensions, SplitKeepsEmptyPieces) {
    EXPECT_THAT(StringExtensions::Split("3;", ";"), ElementsAre("3", ""));
    EXPECT_THAT(StringExtensions::Split("", ";"), ElementsAre(""));
    EXPECT_THAT(StringExtensions::Split("--a----b", "--"), ElementsAre("", "a", "", "b"));
    // An empty separator splits nothing and gives the text back whole.
    EXPECT_THAT(StringExtensions::Split("ab", ""), ElementsAre("ab"));
}

TEST(StringExtensions, CountOfCountsOverlaps) {
    // "aa" is found at 0 and at 1, "b" once and "c" not at all: 2 + 1 + 0 = 3.
    EXPECT_EQ(StringExtensions::CountOf("aaab", {"aa", "b", "c"}), 3);
}

}  // namespace
}  // namespace vermel
