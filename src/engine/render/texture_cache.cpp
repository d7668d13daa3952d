/*
 * Finds each picture or glyph by a key that includes its raster size; on a miss it rasterises,
 * finds room and uploads the pixels with a border. Small rasters are packed into shelves on atlas
 * pages, and large ones get a texture of their own. Each lookup stamps its entry with the frame
 * number, by which `BeginFrame` decides what to drop before it moves the number on, so it belongs
 * ahead of a new frame's lookups.
 */
#include "engine/render/texture_cache.h"

#include <cstring>

#include "engine/render/font.h"
#include "engine/render/picture.h"

namespace vermel {
namespace {

// In pixels.
constexpr int PAGE_SIDE = 2048;
// This limits the shorter side only, so a long thin strip can still go on a page.
constexpr int LARGEST_SHARED_SIDE = 640;
constexpr int SHELF_STEP = 16;
constexpr int WHITE_SIDE = 2;
constexpr float SMALLEST_RASTER = 8;
constexpr float LARGEST_RASTER = 4000;
constexpr float LARGEST_GLYPH = 400;

/// Sizes are rounded up to steps, this many for each doubling, so that a tween of scale needs few rasters.
constexpr int STEPS_PER_OCTAVE = 4;
/// A picture blown up more than this is a plain fill.
constexpr float LARGEST_SCALE = 8;
/// Glyphs fall between pixels, where a raster of exactly their size would blur.
constexpr float GLYPH_OVERSAMPLING = 1.25f;
/// Outlines are told apart by this part of a pixel.
constexpr float OUTLINE_STEP = 0.25f;

// Ten seconds at 60 frames a second.
constexpr long FRAMES_KEPT = 600;
/// Above this, whatever the last frame did not show is dropped at once.
constexpr std::size_t BUDGET_BYTES = 64 << 20;
constexpr std::size_t PAGES_KEPT = 2;

// The value must be above 0. 1.5 gives 2.34 steps, rounded up to 3, which stands for 1.68. The
// 0.01 keeps rounding errors from pushing a value that is already on a step to the next one.
int StepAbove(float value) {
    return int(std::ceil(std::log2(value) * STEPS_PER_OCTAVE - 0.01f));
}
float ValueOfStep(int step) {
    return std::exp2(float(step) / STEPS_PER_OCTAVE);
}
float AreaOf(Vec2 size) {
    return size.x * size.y;
}

/// Repeats the outermost pixels once all round, so that filtering never reads a neighbour on the page.
Image Padded(const Image& image) {
    Image padded = BlankImage(image.width + 2, image.height + 2);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int y = 0; y < padded.height; ++y) {
        // The clamp makes the first and last padded rows copies of the image's own outermost rows.
        const std::uint8_t* from = &image.pixels[std::clamp(y - 1, 0, image.height - 1) * rowBytes];
        std::uint8_t* to = &padded.pixels[y * (rowBytes + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return padded;
}

/// Gives each clear pixel the colour of its most opaque neighbour. Filtering mixes that colour in, and black would
/// leave a dark fringe.
void BleedColors(Image& image) {
    const auto at = [&](int x, int y) { return &image.pixels[(std::size_t(y) * image.width + x) * 4]; };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = at(x, y);
            if (pixel[3] != 0) continue;
            const std::uint8_t* strongest = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column)
                    if (at(column, row)[3] > strongest[3]) strongest = at(column, row);
            // Only the colour is copied. Alpha stays 0, so the pixel remains clear and is never
            // taken as a source for its neighbours.
            if (strongest != pixel) std::memcpy(pixel, strongest, 3);
        }
    }
}

// The image must have the size of the patch's area. That area leaves out the border, so the upload
// starts one pixel further left and up.
void Upload(const TextureCache::Patch& patch, const Image& image) {
    Image padded = Padded(image);
    BleedColors(padded);
    const SDL_Rect area{int(patch.area.min.x) - 1, int(patch.area.min.y) - 1, padded.width, padded.height};
    SDL_UpdateTexture(patch.sheet->texture.get(), &area, padded.pixels.data(), padded.width * 4);
}

}  // namespace

// The point where the four white pixels meet, so that linear filtering reads nothing but white.
const Vec2 TextureCache::WHITE(WHITE_SIDE / 2.f / PAGE_SIDE);

void TextureCache::BeginFrame() {
    const auto isOnPage = [](const Entry& entry) { return entry.patch.sheet && entry.patch.sheet->isPage; };

    // Shelves cannot free single pictures, so an atlas that is mostly stale starts afresh.
    float shownArea = 0;
    for (const auto& [key, entry] : _entries)
        if (isOnPage(entry) && entry.lastUsed == _frame) shownArea += AreaOf(entry.patch.area.Size());
    // With three pages, the atlas is dropped when the last frame showed less than three quarters
    // of one page.
    if (_pages.size() > PAGES_KEPT && shownArea < float(_pages.size()) * PAGE_SIDE * PAGE_SIDE / 4) {
        std::erase_if(_entries, [&](const auto& held) { return isOnPage(held.second); });
        // The shelves point into the pages and must go with them. `_freeTop` can stay, as
        // `AddPage` sets it again.
        _shelves.clear();
        _pages.clear();
    }

    const long oldestKept = Bytes() > BUDGET_BYTES ? _frame : _frame - FRAMES_KEPT;
    std::erase_if(_entries,
                  [&](const auto& held) { return !isOnPage(held.second) && held.second.lastUsed < oldestKept; });
    // Comes last, because the checks above compare with the frame just shown.
    ++_frame;
}

const TextureCache::Patch& TextureCache::OfPicture(const Sprite::Picture& picture, float scale) {
    return picture.IsVector() ? OfVector(picture, scale) : OfBitmap(picture, scale);
}

const TextureCache::Patch& TextureCache::OfVector(const Sprite::Picture& picture, float scale) {
    const Vec2 size = picture.frame.Size();
    const float side = std::max(size.x, size.y);
    // A picture 100 pixels wide at scale 3 gets step 7, a scale of 3.36, and so a raster 337
    // pixels wide.
    const int step =
        StepAbove(std::min({std::max(scale, SMALLEST_RASTER / side), LARGEST_SCALE, LARGEST_RASTER / side}));
    // Filtering shrinks a raster well down to half its size.
    for (int larger = step; larger < step + STEPS_PER_OCTAVE; ++larger)
        if (const Patch* patch = Find({Kind::Picture, picture.id, larger, 0})) return *patch;

    // Rounding up to a step can pass the largest raster, so the limit is applied again.
    const Vec2 pixels = glm::ceil(size * std::min(ValueOfStep(step), LARGEST_RASTER / side));
    return Insert({Kind::Picture, picture.id, step, 0}, picture.Rasterise(int(pixels.x), int(pixels.y))).patch;
}

const TextureCache::Patch& TextureCache::OfBitmap(const Sprite::Picture& picture, float scale) {
    int width = picture.bitmap.width, height = picture.bitmap.height;
    // Halves until the scale is at least 0.5: at 0.2, a bitmap of 400 by 100 is kept at 100 by 25.
    // It is never enlarged.
    for (; scale < 0.5f && width > 1 && height > 1; scale *= 2) {
        width /= 2;
        height /= 2;
    }
    const Key key{Kind::Picture, picture.id, width, height};
    const bool isNew = !Find(key);
    Entry& entry = isNew ? Insert(key, picture.Rasterise(width, height)) : _entries.at(key);
    // A changed bitmap is written over its old place. It fits, because the key holds the raster's
    // width and height.
    if (!isNew && entry.revision != picture.revision) Upload(entry.patch, picture.Rasterise(width, height));
    entry.revision = picture.revision;
    return entry.patch;
}

const TextureCache::Patch& TextureCache::OfGlyph(char32_t letter, float size, float outline) {
    const float wanted = std::clamp(size * GLYPH_OVERSAMPLING, SMALLEST_RASTER, LARGEST_GLYPH);
    const float pixels = std::round(ValueOfStep(StepAbove(wanted)));
    // A size of 20 wants 25 pixels and gets 27. An outline of 0.05 ems is then 1.35 pixels,
    // rounded to 5 steps or 1.25 pixels, so close outlines share a raster.
    const float outlineSteps = std::round(outline * pixels / OUTLINE_STEP);
    const Key key{Kind::Glyph, letter, int(pixels), int(outlineSteps)};
    if (const Patch* patch = Find(key)) return *patch;

    const auto [image, offset] = Font::Rasterise(letter, int(pixels), outlineSteps * OUTLINE_STEP);
    Patch& patch = Insert(key, image).patch;
    patch.frame = {offset / pixels, (offset + Vec2(image.width, image.height)) / pixels};
    return patch;
}

const TextureCache::Sheet& TextureCache::AnyPage() {
    if (_pages.empty()) AddPage();
    return *_pages.back();
}

std::size_t TextureCache::Bytes() const {
    std::size_t pixels = _pages.size() * PAGE_SIDE * PAGE_SIDE;
    // Pages are already counted whole, so entries that lie on them are passed over.
    for (const auto& [key, entry] : _entries)
        if (const auto& sheet = entry.patch.sheet; sheet && !sheet->isPage) pixels += std::size_t(AreaOf(sheet->size));
    return pixels * 4;
}

const TextureCache::Patch* TextureCache::Find(const Key& key) {
    const auto held = _entries.find(key);
    if (held == _entries.end()) return nullptr;
    held->second.lastUsed = _frame;
    return &held->second.patch;
}

TextureCache::Entry& TextureCache::Insert(const Key& key, const Image& image) {
    Patch patch;
    // An empty image still gets an entry, with no sheet, so a glyph without ink is not rasterised
    // again at each use.
    if (!image.pixels.empty()) {
        patch = Allocate(image.width + 2, image.height + 2);
        patch.area = {patch.area.min + 1.f, patch.area.max - 1.f};
        Upload(patch, image);
    }
    return _entries[key] = {.patch = std::move(patch), .lastUsed = _frame};
}

TextureCache::Patch TextureCache::Allocate(int width, int height) {
    const Vec2 size(width, height);
    if (width > PAGE_SIDE || height > PAGE_SIDE / 2 || std::min(width, height) > LARGEST_SHARED_SIDE)
        return {NewSheet(width, height, false), {{}, size}};

    // A height of 50 rounds up to 64 and may go on a shelf of 64 to 96, which limits the space
    // wasted above or below it.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& other) {
        return other.height >= shelfHeight && other.height <= shelfHeight * 3 / 2 && other.used + width <= PAGE_SIDE;
    });
    if (shelf == _shelves.end()) {
        // New shelves open only on the newest page. Older pages still take rasters on the shelves
        // they have.
        if (_pages.empty() || _freeTop + shelfHeight > PAGE_SIDE) AddPage();
        shelf = _shelves.insert(shelf, {_pages.back(), _freeTop, shelfHeight, 0});
        _freeTop += shelfHeight;
    }
    const Vec2 corner(shelf->used, shelf->top);
    shelf->used += width;
    return {shelf->page, {corner, corner + size}};
}

std::shared_ptr<TextureCache::Sheet> TextureCache::NewSheet(int width, int height, bool isPage) {
    auto texture = Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "make a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return std::make_shared<Sheet>(Sheet{std::move(texture), {width, height}, isPage});
}

void TextureCache::AddPage() {
    _pages.push_back(NewSheet(PAGE_SIDE, PAGE_SIDE, true));
    const std::vector<std::uint8_t> white(std::size_t(WHITE_SIDE) * WHITE_SIDE * 4, 255);
    const SDL_Rect corner{0, 0, WHITE_SIDE, WHITE_SIDE};
    SDL_UpdateTexture(_pages.back()->texture.get(), &corner, white.data(), WHITE_SIDE * 4);
    // Shelves start below the white pixels, so no raster overwrites them.
    _freeTop = WHITE_SIDE;
}

}  // namespace vermel
