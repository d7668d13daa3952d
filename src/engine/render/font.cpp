/*
 * Finds fonts through fontconfig, measures letters and turns them into white images with SDL_ttf.
 * Both paths choose the face through FaceFor, so a letter's advance and its image come from the
 * same font. Measuring stays at one large size and its results are kept, while drawing sets the
 * size anew for each glyph. Rasterise finds the ink in the rendered cell and lets Widen copy it,
 * grown by the outline, into a tight image.
 */
#include "engine/render/font.h"

#include <map>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/error.h"
#include "engine/render/surface.h"

namespace vermel {
namespace {

/// Letters are measured this many pixels high, where rounding does not matter.
constexpr int MEASURING_SIZE = 1000;
/// In ems. The fallback has no bold weight, so its strokes are widened to match.
constexpr float FALLBACK_EMBOLDENING = 0.017f;

/// An installed font, opened twice because a change of size drops what it has cached. It stays open for good.
struct Face {
    explicit Face(const std::string& description) {
        FcConfig* config = FcInitLoadConfigAndFonts();
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str()));
        // FcFontMatch expects both substitutions to have been applied to the pattern.
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result{};
        FcPattern* match = FcFontMatch(config, wanted, &result);
        FcChar8* found = nullptr;
        int index = 0;
        std::string file;
        if (match && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch) {
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(found);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(wanted);
        FcConfigDestroy(config);

        if (TTF_Init() != 0) ThrowSdlError("draw text");
        for (TTF_Font** font : {&measuring, &drawing}) {
            *font = TTF_OpenFontIndex(file.c_str(), MEASURING_SIZE, index);
            if (!*font) ThrowSdlError("open the font " + description);
            // Hinting would fit the strokes to the pixels of one size, and the advances measured
            // here serve all sizes.
            TTF_SetFontHinting(*font, TTF_HINTING_NONE);
        }
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
};

const Face& MainFace() {
    static const Face face("Quicksand:bold");
    return face;
}

bool NeedsFallback(char32_t letter) {
    return !TTF_GlyphIsProvided32(MainFace().measuring, letter);
}

// A letter that neither font has also ends up with the fallback, which is opened when first
// needed.
const Face& FaceFor(char32_t letter) {
    if (!NeedsFallback(letter)) return MainFace();
    static const Face fallback("WenQuanYi Micro Hei");
    return fallback;
}

/// Kerning shows only in whole strings. The bars keep overhangs out of the width.
int WidthBetweenBars(std::u16string letters) {
    letters = u'|' + letters + u'|';
    // SDL_ttf reads up to a zero, hence the one element more.
    const std::vector<Uint16> text(letters.c_str(), letters.c_str() + letters.size() + 1);
    int width = 0;
    TTF_SizeUNICODE(MainFace().measuring, text.data(), &width, nullptr);
    return width;
}

// For A before V, the width of |AV| less that of |V| leaves the advance of A with its kerning.
// Other pairs, among them the end of a line, get the bare advance.
int MeasureAdvance(char32_t letter, char32_t next) {
    const auto isPlain = [](char32_t c) { return c > U' ' && c <= U'~'; };
    // An f would be measured as part of a ligature.
    if (isPlain(letter) && isPlain(next) && letter != U'f')
        return WidthBetweenBars({char16_t(letter), char16_t(next)}) - WidthBetweenBars({char16_t(next)});
    int advance = 0;
    TTF_GlyphMetrics32(FaceFor(letter).measuring, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

// Outside the image the alpha is 0, so callers may look past its edges.
int AlphaAt(const Image& image, int x, int y) {
    const bool isInside = x >= 0 && y >= 0 && x < image.width && y < image.height;
    return isInside ? image.pixels[(std::size_t(y) * image.width + x) * 4 + 3] : 0;
}

// Both corners are pixels with ink, so a single pixel has a size of 0, and the count of pixels is
// the size plus 1.
std::optional<Rect> InkBounds(const Image& image) {
    std::optional<Rect> ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (AlphaAt(image, x, y) > 0) ink = ink.value_or(Rect{{x, y}, {x, y}}).Including({x, y});
    return ink;
}

/// Copies the coverage of `source`, from (left, top) on, into `target` and stamps a smooth disc along its edge.
void Widen(const Image& source, int left, int top, float radius, Image& target) {
    // The larger alpha wins, so overlapping discs do not add up. There is no check of the bounds:
    // the target's margin has to be at least the radius, rounded up.
    const auto cover = [&](int x, int y, int alpha) {
        std::uint8_t* pixel = &target.pixels[(std::size_t(y) * target.width + x) * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = std::uint8_t(std::max<int>(pixel[3], alpha));
    };
    const int reach = int(std::ceil(radius));
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            const auto at = [&](int dx, int dy) { return AlphaAt(source, left + x + dx, top + y + dy); };
            const int alpha = at(0, 0);
            if (alpha == 0) continue;
            cover(x, y, alpha);
            // Pixels with full neighbours on all four sides lie inside, where a disc is not
            // needed.
            if (std::min({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) == 255) continue;
            // With a radius of 2 round a full pixel, the one at (2, 1) is 2.24 away and gets 3 -
            // 2.24 = 0.76 of full cover. A fainter pixel has a smaller disc.
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    cover(x + dx, y + dy, int(255 * Clamp01(radius + float(alpha) / 255 - Length({dx, dy}))));
        }
    }
}

}  // namespace

// Held in thousandths of an em for the rest of the run, as each pair is measured once.
float Font::Advance(char32_t letter, char32_t next) {
    static std::map<std::pair<char32_t, char32_t>, int> measured;
    auto held = measured.find({letter, next});
    if (held == measured.end()) held = measured.emplace(std::pair(letter, next), MeasureAdvance(letter, next)).first;
    return float(held->second) / MEASURING_SIZE;
}

Font::Glyph Font::Rasterise(char32_t letter, int size, float outline) {
    TTF_Font* font = FaceFor(letter).drawing;
    TTF_SetFontSize(font, size);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    const Image cell = surface ? ToImage(*surface) : Image();
    const auto ink = InkBounds(cell);
    if (!ink) return {};

    const float radius = outline + (NeedsFallback(letter) ? FALLBACK_EMBOLDENING * float(size) : 0);
    // One pixel more than the discs reach, so a clear rim remains: a radius of 1.7 gives 3.
    const int margin = int(std::ceil(radius)) + 1;
    // In the cell's pixels, and negative where the margin sticks out of the cell.
    const int left = int(ink->min.x) - margin, top = int(ink->min.y) - margin;
    Image image = BlankImage(int(ink->Size().x) + 1 + 2 * margin, int(ink->Size().y) + 1 + 2 * margin);
    Widen(cell, left, top, radius, image);

    // The cell grows to the left and upward for a glyph that overhangs it.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, letter, &minX, nullptr, nullptr, &maxY, nullptr);
    // Rows count downward and the offset upward. With an ascent of 80, a top of 10 and a height of
    // 60, the image ends 70 rows down, which is 10 above the baseline.
    const Vec2 offset(left + std::min(minX, 0), std::max(TTF_FontAscent(font), maxY) - top - image.height);
    return {std::move(image), offset};
}

}  // namespace vermel
