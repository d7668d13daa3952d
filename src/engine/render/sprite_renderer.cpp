/*
 * Places a sprite through one matrix, made of its object's transform, the flips and the pixel
 * scale, and draws it under the running masks if asked. Drawing, bounds and hit tests all go
 * through `Area` and `PixelsToWorld`, so they agree on where the sprite lies. Masks enter a shared
 * list while enabled, and their outlines are built afresh from it for each masked drawing or
 * query.
 */
#include "engine/render/sprite_renderer.h"

#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/render/picture.h"
#include "engine/render/shapes.h"

namespace vermel {
namespace {

PerRun<std::vector<Ref<SpriteMask>>> runningMasks;

// The point must lie on the same side of every edge. Multiplying by the winding makes this work
// for outlines that run either way round, as a mirrored transform turns them. A point on an edge
// counts as inside, and an outline without area holds nothing.
bool IsInside(const std::vector<Vec2>& convex, Vec2 point) {
    const float winding = Winding(convex);
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i], to = convex[(i + 1) % convex.size()];
        if (Cross(to - from, point - from) * winding < 0) return false;
    }
    return winding != 0;
}

/// A picture's pixels at its own size, kept while few pictures are asked about.
const Image& PixelsOf(const Sprite::Picture& picture) {
    constexpr std::size_t MOST_KEPT = 128;
    static std::unordered_map<std::uint64_t, std::pair<unsigned, Image>> kept;
    auto found = kept.find(picture.id);
    if (found != kept.end() && found->second.first == picture.revision) return found->second.second;
    // The reference returned lasts only until a later call clears the map or replaces this
    // picture's entry after a new revision.
    if (kept.size() >= MOST_KEPT) kept.clear();
    const Vec2 size = glm::max(glm::round(picture.frame.Size()), Vec2(1));
    return (kept[picture.id] = {picture.revision, picture.Rasterise(int(size.x), int(size.y))}).second;
}

}  // namespace

const Sprite& SpriteRenderer::GetSprite() const {
    return _sprite;
}
void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
}
void SpriteRenderer::SetUnderlay(Sprite sprite) {
    _underlay = std::move(sprite);
}
bool SpriteRenderer::FlipX() const {
    return _flipX;
}
void SpriteRenderer::SetFlipX(bool flip) {
    _flipX = flip;
}
bool SpriteRenderer::FlipY() const {
    return _flipY;
}
void SpriteRenderer::SetFlipY(bool flip) {
    _flipY = flip;
}
Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite.Frame().Size() / Sprite::PIXELS_PER_UNIT);
}
void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
}
void SpriteRenderer::SetMasking(Masking masking) {
    _masking = masking;
}

Rect SpriteRenderer::Bounds() const {
    return PixelsToWorld().Bounds(Area());
}

bool SpriteRenderer::ShowsAt(Vec2 point) const {
    if (_masking == Masking::None) return true;
    const Region covered = SpriteMask::Covered();
    // With no running mask nothing is inside, so `Inside` hides the sprite everywhere and
    // `Outside` shows it everywhere.
    const bool isInside = std::ranges::any_of(covered, [&](const auto& outline) { return IsInside(outline, point); });
    return isInside == (_masking == Masking::Inside);
}

float SpriteRenderer::AlphaAt(Vec2 point) const {
    if (!_sprite) return 0;
    const Rect area = Area();
    const Vec2 pixel = PixelsToWorld().Inverse().Point(point);
    if (!area.Contains(pixel)) return 0;
    if (_fit != SpriteFit::Stretch) return 1;
    const Image& image = PixelsOf(_sprite.GetPicture());
    if (image.width <= 0 || image.height <= 0) return 0;
    const Vec2 along = (pixel - area.min) / glm::max(area.Size(), Vec2(1e-6f));
    const int column = std::clamp(int(along.x * float(image.width)), 0, image.width - 1);
    // Rows run down from the top while y runs up. The clamps catch the far edge: 1 along a width
    // of 64 gives column 64, which becomes 63.
    const int row = std::clamp(int((1 - along.y) * float(image.height)), 0, image.height - 1);
    return float(image.pixels[(std::size_t(row) * image.width + column) * 4 + 3]) / 255;
}

void SpriteRenderer::Draw(Canvas& canvas) {
    Show(canvas, _sprite, Area(), ShownColor());
}

void SpriteRenderer::DrawUnderlay(Canvas& canvas) {
    if (!_underlay) return;
    // It reaches as far past a resized sprite as past the plain one. It fades with the sprite but takes no tint.
    const Rect area = Area(), own = _underlay.Frame(), plain = _sprite.Frame();
    // If the underlay's frame runs from -60 to 60 and the sprite's from -50 to 50, a sprite
    // resized to -100 to 100 gets an underlay from -110 to 110.
    Show(canvas, _underlay, {area.min + own.min - plain.min, area.max + own.max - plain.max},
         Color().WithAlpha(ShownColor().a));
}

void SpriteRenderer::Describe(Settings& settings) {
    Renderer::Describe(settings);
    settings.Add("sprite", _sprite);
    settings.Add("underlay", _underlay);
    settings.Add("flipX", _flipX);
    settings.Add("flipY", _flipY);
    settings.Add("size", _size);
    settings.Add("fit", _fit);
    settings.Add("masking", _masking);
}

Rect SpriteRenderer::Area() const {
    // A set size is turned back into pixels because `PixelsToWorld` divides by the same constant.
    return _size ? Rect::Around({}, *_size * Sprite::PIXELS_PER_UNIT) : _sprite.Frame();
}

Affine SpriteRenderer::PixelsToWorld() const {
    // The flip comes before the object's own transform, so it mirrors the sprite about the
    // object's origin.
    return Object().LocalToWorld() *
           Affine::Of({}, 0, Vec2(_flipX ? -1 : 1, _flipY ? -1 : 1) / Sprite::PIXELS_PER_UNIT);
}

void SpriteRenderer::Show(Canvas& canvas, const Sprite& sprite, const Rect& area, Color color) const {
    // The mask is set for this one drawing and taken off below, or it would cut whatever the
    // canvas draws next.
    if (_masking != Masking::None) canvas.SetMask(_masking, SpriteMask::Covered());
    canvas.DrawSprite(sprite, PixelsToWorld(), {.color = color, .area = area, .fit = _fit});
    if (_masking != Masking::None) canvas.SetMask(Masking::None, {});
}

Region SpriteMask::Covered() {
    Region region;
    for (const auto& mask : *runningMasks) {
        const Rect box = Rect::Around({}, mask->_size);
        // `box.max` is half the size, which gives the ellipse its radii: a size of 2 by 1 has
        // radii 1 and 0.5.
        region.push_back(Mapped(mask->_shape == Shape::Box ? BoxOutline(box) : EllipseOutline({}, box.max),
                                mask->Object().LocalToWorld()));
    }
    return region;
}

void SpriteMask::Describe(Settings& settings) {
    settings.Add("size", _size);
    settings.Add("shape", _shape);
}

void SpriteMask::OnEnabled() {
    runningMasks->emplace_back(this);
}
void SpriteMask::OnDisabled() {
    std::erase(*runningMasks, Ref(this));
}

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SpriteMask);

}  // namespace vermel
