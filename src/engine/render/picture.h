#pragma once

#include "engine/render/sprite.h"

namespace vermel {

/// What the copies of a sprite share: an SVG file, or pixels.
struct Sprite::Picture {
    bool IsVector() const { return !svgFile.empty(); }
    /// Any size for an SVG; pixels only get smaller.
    Image Rasterise(int width, int height) const;

    /// Never used again, unlike an address.
    std::uint64_t id = 0;
    /// Counts the replacements of its pixels.
    unsigned revision = 0;
    std::string name;
    Rect frame;
    /// The nine-slice borders: left and bottom, then right and top.
    Vec2 lowBorder;
    Vec2 highBorder;
    std::string svgFile;
    Image bitmap;
};

}  // namespace vermel
