#pragma once

#include "engine/render/canvas.h"

namespace vermel {

/// The game's one typeface, with a second behind it for Chinese, Japanese and Korean. Lengths are in ems.
class Font {
public:
    static constexpr float CAP_HEIGHT = 0.7f;

    /// How far the pen moves from `letter` to `next`, which is 0 at the end of a line.
    static float Advance(char32_t letter, char32_t next);

    struct Glyph {
        /// White; without pixels for a space.
        Image image;
        /// The image's lower left corner from the pen on the baseline, in pixels.
        Vec2 offset;
    };
    /// `outline` widens it all round. Both are in pixels.
    static Glyph Rasterise(char32_t letter, int size, float outline);
};

}  // namespace vermel
