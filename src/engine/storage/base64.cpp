/*
 * Converts between bytes and base64 text through a bit buffer: encoding shifts in 8 bits and takes
 * out 6, and decoding does the reverse.
 */
#include "engine/storage/base64.h"

namespace vermel {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    // Fills the last digit up with zero bits: "M" leaves 2 bits over and becomes "TQ", then "==".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most. Any other `=` is missing from the alphabet and makes the lookup
    // below fail.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const size_t digit = ALPHABET.find(letter);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace vermel
