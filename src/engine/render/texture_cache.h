#pragma once

#include <map>
#include <tuple>

#include "engine/render/surface.h"

namespace vermel {

/// Rasterises sprites and glyphs at about the size they are shown and keeps them in textures. Small ones share the
/// pages of an atlas, so that they are drawn in one batch.
class TextureCache {
public:
    /// A texture that holds one picture, or an atlas page.
    struct Sheet {
        SdlPtr<SDL_Texture> texture;
        Vec2 size;
        bool isPage = false;
    };

    /// Where a picture lies. It is valid until the next `BeginFrame`.
    struct Patch {
        /// Null for a glyph without ink.
        std::shared_ptr<Sheet> sheet;
        /// In the sheet's pixels from the top left.
        Rect area;
        /// For a glyph: where it lies from the pen, in ems.
        Rect frame;

        /// The texture coordinates of a point given in parts of the picture, from its lower left.
        Vec2 Uv(Vec2 part) const { return (area.min + Vec2(part.x, 1 - part.y) * area.Size()) / sheet->size; }
    };

    /// The texture coordinates of plain white, on every page.
    static const Vec2 WHITE;

    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Drops what has not been shown lately.
    void BeginFrame();

    /// `scale` is the target's pixels for each of the picture's.
    const Patch& OfPicture(const Sprite::Picture& picture, float scale);
    /// `size` is in the target's pixels and `outline` in ems.
    const Patch& OfGlyph(char32_t letter, float size, float outline);
    const Sheet& AnyPage();

    std::size_t Bytes() const;

private:
    enum class Kind { Picture, Glyph };
    /// The picture's id or the letter, and two numbers that tell its rasters apart.
    using Key = std::tuple<Kind, std::uint64_t, int, int>;

    struct Entry {
        Patch patch;
        unsigned revision = 0;
        long lastUsed = 0;
    };

    /// A row of a page, filled from the left with pictures of about its height.
    struct Shelf {
        std::shared_ptr<Sheet> page;
        int top, height, used;
    };

    const Patch& OfVector(const Sprite::Picture& picture, float scale);
    const Patch& OfBitmap(const Sprite::Picture& picture, float scale);
    const Patch* Find(const Key& key);
    Entry& Insert(const Key& key, const Image& image);
    Patch Allocate(int width, int height);
    std::shared_ptr<Sheet> NewSheet(int width, int height, bool isPage);
    void AddPage();

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
    std::vector<std::shared_ptr<Sheet>> _pages;
    std::vector<Shelf> _shelves;
    /// The first row of the newest page that no shelf has.
    int _freeTop = 0;
    long _frame = 0;
};

}  // namespace vermel
