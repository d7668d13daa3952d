/*
 * Strokes a line through stored points, solid or dashed. Draw and DrawUnderlay differ only in the
 * width and colour they give Stroke, which takes its path from WorldPath. Points are kept as given
 * and mapped on each use, so a moved object needs no update here.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/shapes.h"

namespace vermel {
namespace {

/// In world units. Finer dashes could not be told apart.
constexpr float SHORTEST_DASH = 0.005f;

std::vector<std::vector<Vec2>> Dashes(const std::vector<Vec2>& path, float length) {
    std::vector<std::vector<Vec2>> dashes{{path.front()}};
    bool isInDash = true;
    float nextCut = length;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float segment = Distance(path[i - 1], path[i]);
        for (; nextCut < segment; nextCut += length) {
            isInDash = !isInDash;
            if (isInDash) dashes.emplace_back();
            dashes.back().push_back(Lerp(path[i - 1], path[i], nextCut / segment));
        }
        nextCut -= segment;
        if (isInDash) dashes.back().push_back(path[i]);
    }
    return dashes;
}

}  // namespace

const std::vector<Vec2>& LineRenderer::Points() const {
    return _points;
}
void LineRenderer::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
}
void LineRenderer::AddPoint(Vec2 point) {
    _points.push_back(point);
}
void LineRenderer::SetWidth(float width) {
    _width = width;
}
void LineRenderer::SetWorldSpace(bool worldSpace) {
    _worldSpace = worldSpace;
}

Rect LineRenderer::Bounds() const {
    // WorldPath reads the first point of a loop, so an empty line must be handled before it is
    // called.
    return _points.empty() ? Rect::Around(Object().Position(), {}) : BoundsOf(WorldPath(), _width / 2 + _outline);
}

void LineRenderer::Draw(Canvas& canvas) {
    Stroke(canvas, _width, ShownColor());
}

void LineRenderer::DrawUnderlay(Canvas& canvas) {
    // The outline takes the shown alpha, so it fades together with the line.
    if (_outline > 0) Stroke(canvas, _width + 2 * _outline, _outlineColor * Color().WithAlpha(ShownColor().a));
}

void LineRenderer::Describe(Settings& settings) {
    Renderer::Describe(settings);
    settings.Add("points", _points);
    settings.Add("width", _width);
    settings.Add("worldSpace", _worldSpace);
    settings.Add("loop", _loop);
    settings.Add("outline", _outline);
    settings.Add("outlineColor", _outlineColor);
}

std::vector<Vec2> LineRenderer::WorldPath() const {
    std::vector<Vec2> path = _worldSpace ? _points : Mapped(_points, Object().LocalToWorld());
    if (_loop) path.push_back(path.front());
    return path;
}

void LineRenderer::Stroke(Canvas& canvas, float width, Color color) {
    if (_points.size() < 2) return;
    const float dashLength = GetMaterial().dash;
    // Also keeps a dash of 0 or less away from Dashes.
    if (dashLength < SHORTEST_DASH) return canvas.DrawLine(WorldPath(), width, color);
    for (const auto& dash : Dashes(WorldPath(), dashLength)) canvas.DrawLine(dash, width, color);
}

REGISTER_COMPONENT(LineRenderer);

}  // namespace vermel
