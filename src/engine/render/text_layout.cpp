/*
 * Turns UTF-8 text into placed letters: it decodes the bytes, breaks the letters into lines and
 * walks each line with a pen that starts where the alignment puts it. Widths are in ems until the
 * end, so the wrap width is divided by the style's size first and positions are multiplied by it
 * last. Lines are views into the decoded string, which must outlive them.
 */
#include "engine/render/text_layout.h"

#include <bit>

#include "engine/render/font.h"

namespace vermel {
namespace {

using Line = std::u32string_view;

/// In ems.
constexpr float LINE_HEIGHT = 1.2f;
/// In ems. Text wrapped to its own measured width must not break through rounding.
constexpr float WRAP_SLACK = 0.001f;
constexpr char32_t REPLACEMENT = 0xfffd;
constexpr Line NEVER_STARTS_LINE = U"、。，．！？：；）」』】〉》ー…々ゃゅょっャュョッ!?,.:;)";
constexpr Line NEVER_ENDS_LINE = U"（「『【〈《(";

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        // The leading one bits give the length: 0xe3 has three, so two more bytes follow and the
        // mask keeps its low four bits. A broken sequence ends at the first byte that does not
        // fit, which is then read as a new lead.
        char32_t code = lead & 0x7f >> length;
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3f);
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (code != U'\r') letters += isWhole ? code : REPLACEMENT;
    }
    return letters;
}

/// Chinese and Japanese have no spaces between words; Korean does.
bool IsUnspaced(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xff00 && letter <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ' || after == U' ') return true;
    return (IsUnspaced(before) || IsUnspaced(after)) && NEVER_STARTS_LINE.find(after) == Line::npos &&
           NEVER_ENDS_LINE.find(before) == Line::npos;
}

float AdvanceAt(Line line, std::size_t i) {
    return Font::Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
}

float WidthOf(Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
    return width;
}

/// How many letters go on the first line. A word too long for it is cut.
std::size_t FittingLength(Line text, float width) {
    std::size_t lastBreak = 0;
    float pen = 0;
    // Starting at 1 puts at least one letter on each line, however narrow, so the loop in
    // `BreakLines` always moves on.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        pen += AdvanceAt(text, i - 1);
        if (pen + Font::Advance(text[i], 0) > width + WRAP_SLACK) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<Line> BreakLines(Line text, float width) {
    std::vector<Line> lines;
    // The `<=` gives an empty text one line and a final line break an empty line after it: "a\n"
    // makes two.
    for (std::size_t start = 0; start <= text.size();) {
        Line rest = text.substr(start, text.find(U'\n', start) - start);
        start += rest.size() + 1;
        while (width > 0) {
            const std::size_t length = FittingLength(rest, width);
            // Spaces at a break belong to neither line.
            const std::size_t next = rest.find_first_not_of(U' ', length);
            const Line line = rest.substr(0, length);
            if (next == Line::npos) {
                rest = line;
                break;
            }
            // For a line of spaces alone, npos + 1 wraps to 0 and the line becomes empty.
            lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
            rest.remove_prefix(next);
        }
        lines.push_back(rest);
    }
    return lines;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
    const std::u32string letters = DecodeUtf8(text);
    const std::vector<Line> lines = BreakLines(letters, style.wrapWidth / style.size);
    const float partLeftOfOrigin = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;

    TextLayout layout;
    layout.size.y = float(lines.size()) * LINE_HEIGHT * style.size;
    // Centres the block on the origin by its capitals: one line has its baseline at minus half the
    // cap height, and three lines start 1.2 ems above that.
    float baseline = (float(lines.size() - 1) * LINE_HEIGHT - Font::CAP_HEIGHT) / 2;
    for (const Line line : lines) {
        const float width = WidthOf(line);
        layout.size.x = std::max(layout.size.x, width * style.size);
        float x = -width * partLeftOfOrigin;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] > U' ') layout.letters.push_back({line[i], Vec2(x, baseline) * style.size});
            x += AdvanceAt(line, i);
        }
        baseline -= LINE_HEIGHT;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    return TextLayout::Of(text, style).size;
}

}  // namespace vermel
