/*
 * Turns sprites, text, lines and polygons into triangles in the target's pixels and hands them to
 * SDL in batches. A draw call fills `_mesh`, then Submit cuts it to the mask and clip, tints it
 * and appends it to `_batch`. Flush sends the batch when the texture sheet changes. Finish has to
 * come last, since what was added after the last change of sheet is still waiting then.
 */
#include "engine/render/batch_canvas.h"

#include <cmath>

#include "engine/render/picture.h"
#include "engine/render/shapes.h"
#include "engine/render/text_layout.h"

namespace vermel {
namespace {

/// Along one axis. More are stretched to this many.
constexpr float MOST_TILES = 256;

/// A stretch of one axis of a drawn sprite, and the part of the picture, from 0 to 1, that fills it.
struct Span {
    float from, to, partFrom, partTo;
};

/// `borderScale` shrinks the borders.
std::vector<Span> SpansOf(const Sprite::Picture& picture, const Rect& area, SpriteFit fit, float borderScale,
                          int axis) {
    const float from = area.min[axis], to = area.max[axis];
    if (fit == SpriteFit::Stretch) return {{from, to, 0, 1}};

    const float length = picture.frame.Size()[axis], low = picture.lowBorder[axis], high = picture.highBorder[axis];
    // With a picture 30 long, borders of 10, an area from 0 to 100 and a scale of 1, the middle
    // runs from 10 to 90 and takes the part from 1/3 to 2/3.
    const Span middle{from + low * borderScale, to - high * borderScale, low / length, 1 - high / length};
    std::vector<Span> spans;
    if (low > 0) spans.push_back({from, middle.from, 0, middle.partFrom});
    if (high > 0) spans.push_back({middle.to, to, middle.partTo, 1});

    const float room = middle.to - middle.from;
    // The borders alone fill the area, so no middle is left to draw.
    if (room <= 0) return spans;
    // A tile keeps the middle's own length, so the count may have a fraction: a room of 25 with a
    // middle of 10 makes 2.5 tiles. Sliced makes one tile that takes the whole room.
    const float tiles = fit == SpriteFit::Tiled ? std::min(room / (length - low - high), MOST_TILES) : 1;
    for (int i = 0; float(i) < tiles; ++i) {
        const float start = float(i), end = std::min(start + 1, tiles);
        // The last of 2.5 tiles goes from 20 to 25 of the room and takes just half of the middle
        // part, so it is cut off and not squeezed.
        spans.push_back({middle.from + room * start / tiles, middle.from + room * end / tiles, middle.partFrom,
                         Lerp(middle.partFrom, middle.partTo, end - start)});
    }
    return spans;
}

/// Both axes shrink alike, so that round corners stay round.
float BorderScale(const Sprite::Picture& picture, Vec2 size) {
    // Borders of 40 in all on a side of 20 give 0.5, which then applies to the other axis too.
    const Vec2 borders = picture.lowBorder + picture.highBorder;
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (borders[axis] > size[axis]) scale = std::min(scale, size[axis] / borders[axis]);
    return scale;
}

/// The target's pixels for each unit. Under an uneven stretch it serves the longer axis only as far as the shorter
/// one can be filtered down.
float Magnification(const Affine& toTarget, Vec2 stretch = {1, 1}) {
    const float x = Length(toTarget.x) * stretch.x, y = Length(toTarget.y) * stretch.y;
    // Scales of 4 and 1 give 2, and 4 and 0.2 give 1. Equal scales come out unchanged.
    return std::min(std::max(x, y), std::max(2 * std::min(x, y), 1.f));
}

/// Wedges that cover `fill` of a turn round the middle of `area`, clockwise from the top.
Region Sector(const Rect& area, float fill, const Affine& toTarget) {
    // With at most a full turn, a wedge spans no more than a quarter, so it stays convex. The
    // spokes are as long as the area's diagonal, so even the straight edge between two of them at
    // right angles passes outside the corners.
    constexpr int WEDGES = 4;
    const auto spoke = [&](int i) {
        return area.Center() + Direction(90 - 360 * fill * float(i) / WEDGES) * Length(area.Size());
    };
    Region wedges;
    for (int i = 0; i < WEDGES; ++i) wedges.push_back(Mapped({area.Center(), spoke(i), spoke(i + 1)}, toTarget));
    return wedges;
}

// Clamped first, as a value past 255 would wrap round in the byte.
Uint8 ToByte(float channel) {
    return Uint8(std::lround(Clamp01(channel) * 255));
}

}  // namespace

BatchCanvas::BatchCanvas(Gpu& gpu, const Affine& screenToTarget, Vec2 size)
    : _gpu(gpu), _screenToTarget(screenToTarget), _target{{}, size}, _toTarget(screenToTarget) {
    _gpu.Textures().BeginFrame();
}

// Kept in the target's pixels and independent of the view, so a later SetView does not move it.
void BatchCanvas::SetClip(std::optional<Rect> clip) {
    // Clips that were intersected and have nothing in common come inside out.
    _clip = clip ? std::optional(_screenToTarget.Bounds({clip->min, glm::max(clip->min, clip->max)})) : std::nullopt;
}

// The outlines are mapped at once, so the view has to be set before the mask. A later SetView
// leaves the mask where it is.
void BatchCanvas::SetMask(Masking masking, const Region& region) {
    _masking = masking;
    _mask.clear();
    for (const auto& outline : region) _mask.push_back(Mapped(outline, _toTarget));
}

void BatchCanvas::Reset(const Affine& toScreen) {
    SetView(toScreen);
    SetOpacity(1);
    SetClip({});
    SetMask(Masking::None, {});
}

void BatchCanvas::DrawSprite(const Sprite& sprite, const Affine& place, const SpriteStyle& style) {
    const Rect area = style.area.value_or(sprite.Frame());
    const Vec2 size = area.Size(), ownSize = sprite.Frame().Size();
    const Affine toTarget = _toTarget * place;
    // Guards the division by `ownSize` below, and drops sprites that the transform flattens to a
    // line.
    if (std::min({size.x, size.y, ownSize.x, ownSize.y}) <= 0 || Cross(toTarget.x, toTarget.y) == 0) return;
    if (!Shows(toTarget.Bounds(area), style.color)) return;

    const Sprite::Picture& picture = sprite.GetPicture();
    // Without borders the middle is the whole picture, so slicing equals stretching. Choosing
    // Stretch lets the magnification below follow the real enlargement.
    const bool hasBorders = picture.lowBorder + picture.highBorder != Vec2();
    const SpriteFit fit = style.fit == SpriteFit::Sliced && !hasBorders ? SpriteFit::Stretch : style.fit;
    const float borderScale = BorderScale(picture, size);
    // Stretched sprites need pixels for their enlargement. The others keep their own scale, except
    // for borders that shrink, and those count as no less than half.
    const Vec2 stretch = fit == SpriteFit::Stretch ? size / ownSize : Vec2(std::max(borderScale, 0.5f));
    const auto& patch = _gpu.Textures().OfPicture(picture, Magnification(toTarget, stretch));

    const std::vector<Span> columns = SpansOf(picture, area, fit, borderScale, 0);
    for (const Span& y : SpansOf(picture, area, fit, borderScale, 1))
        for (const Span& x : columns)
            AddPatch(patch, {{x.partFrom, y.partFrom}, {x.partTo, y.partTo}}, toTarget,
                     {{x.from, y.from}, {x.to, y.to}});
    // The sector is in the target's pixels like the mesh, and cuts it before Submit adds the
    // canvas's own mask and clip.
    if (std::abs(style.radialFill) < 1) _mesh.Mask(Masking::Inside, Sector(area, style.radialFill, toTarget));
    Submit(patch.sheet.get(), style.color);
}

void BatchCanvas::DrawText(std::string_view text, const Affine& place, const TextStyle& style) {
    const Affine toTarget = _toTarget * place;
    if (style.size <= 0 || Cross(toTarget.x, toTarget.y) == 0) return;
    const TextLayout layout = TextLayout::Of(text, style);
    const float pixelSize = style.size * Magnification(toTarget);

    const auto drawLetters = [&](float outline, Color color) {
        for (const auto& [code, pen] : layout.letters) {
            // A roomy box round the pen, tested before the glyph is asked of the cache, so that
            // letters out of sight cost no texture space.
            if (!Shows(toTarget.Bounds(Rect::Around(pen, Vec2(3 * style.size + 2 * outline))), color)) continue;
            const auto& patch = _gpu.Textures().OfGlyph(code, pixelSize, outline / style.size);
            // A glyph without pixels has no sheet, and Submit would take the null for plain colour
            // and fill a box.
            if (!patch.sheet) continue;
            AddPatch(patch, {{0, 0}, {1, 1}}, toTarget,
                     {pen + patch.frame.min * style.size, pen + patch.frame.max * style.size});
            Submit(patch.sheet.get(), color);
        }
    };
    // All outlines go first, so that none covers the letter beside it. They fade along with the
    // text's own alpha.
    if (style.outline > 0) drawLetters(style.outline, style.outlineColor * Color().WithAlpha(style.color.a));
    drawLetters(0, style.color);
}

void BatchCanvas::DrawLine(std::span<const Vec2> points, float width, Color color) {
    // The root of the change in area serves as one scale for both axes: a view that scales by 2
    // and 8 widens the line by 4.
    const float pixelWidth = width * std::sqrt(std::abs(Cross(_toTarget.x, _toTarget.y)));
    if (points.empty() || pixelWidth <= 0) return;
    std::vector<Vec2> path = Mapped({points.begin(), points.end()}, _toTarget);
    if (!Shows(BoundsOf(path, pixelWidth), color)) return;
    _mesh.AddLine(std::move(path), pixelWidth);
    Submit(nullptr, color);
}

void BatchCanvas::FillPolygon(std::span<const Vec2> points, Color color) {
    if (points.empty()) return;
    std::vector<Vec2> outline = Mapped({points.begin(), points.end()}, _toTarget);
    if (!Shows(BoundsOf(outline), color)) return;
    _mesh.AddPolygon(std::move(outline));
    Submit(nullptr, color);
}

int BatchCanvas::Finish() {
    Flush();
    return _batchCount;
}

bool BatchCanvas::Shows(const Rect& bounds, Color color) const {
    return color.a * _opacity > 0 && bounds.Overlaps(_clip.value_or(_target));
}

void BatchCanvas::AddPatch(const TextureCache::Patch& patch, const Rect& part, const Affine& toTarget,
                           const Rect& area) {
    const auto corner = [&](Vec2 which) {
        return Vertex{toTarget.Point(glm::mix(area.min, area.max, which)),
                      patch.Uv(glm::mix(part.min, part.max, which))};
    };
    _mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void BatchCanvas::Submit(const TextureCache::Sheet* sheet, Color color) {
    _mesh.Mask(_masking, _mask);
    // Triangles with all their corners in the box lie wholly inside it, so the cut is needed only
    // when some corner is out.
    if (_clip && !std::ranges::all_of(_mesh.Vertices(), [&](const Vertex& v) { return _clip->Contains(v.position); }))
        _mesh.Mask(Masking::Inside, {BoxOutline(*_clip)});

    const bool isPlain = !sheet;
    // Plain shapes use the white spot of a page. Staying on the present page, if it is one, keeps
    // them from ending the batch.
    if (isPlain) sheet = _sheet && _sheet->isPage ? _sheet : &_gpu.Textures().AnyPage();
    // Flush draws with `_sheet`, so the old batch must go before the sheet changes.
    if (sheet != _sheet) Flush();
    _sheet = sheet;

    SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), 0};
    for (const Vertex& vertex : _mesh.Vertices()) {
        const Vec2 uv = isPlain ? TextureCache::WHITE : vertex.uv;
        // Coverage fades the smooth edges. It multiplies after the clamp, so that an alpha above 1
        // cannot harden them.
        tint.a = ToByte(Clamp01(color.a * _opacity) * vertex.coverage);
        _batch.push_back({{vertex.position.x, vertex.position.y}, tint, {uv.x, uv.y}});
    }
    _mesh.Clear();
}

void BatchCanvas::Flush() {
    if (_batch.empty() || !_sheet) return;
    // Without indices, each three vertices in a row make a triangle.
    SDL_RenderGeometry(_gpu.Sdl(), _sheet->texture.get(), _batch.data(), int(_batch.size()), nullptr, 0);
    _batch.clear();
    ++_batchCount;
}

}  // namespace vermel
