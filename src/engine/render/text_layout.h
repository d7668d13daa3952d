#pragma once

#include "engine/render/canvas.h"

namespace vermel {

/// Text broken into lines and placed as `Canvas::DrawText` shows it, in the units of the style's size.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
    };

    static TextLayout Of(std::string_view text, const TextStyle& style);

    std::vector<Letter> letters;
    Vec2 size;
};

}  // namespace vermel
