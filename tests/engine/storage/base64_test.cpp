/*
 * Checks Base64 in both directions against fixed pairs, then that the decoder turns down texts
 * which are not in the strict padded form.
 */
#include "engine/storage/base64.h"

#include <gtest/gtest.h>

namespace vermel {
namespace {

TEST(Base64, UsesTheStandardAlphabetWithPadding) {
    // The last case yields both '+' and '/', and its explicit length keeps the zero byte in the
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\xfe\0", 4}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
}

TEST(Base64, RefusesOtherTexts) {
    // In turn: no padding, a lone digit, nothing but padding, padding in the middle, a line break,
    // and the URL alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9\n", "Zm-_"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
}  // namespace vermel
