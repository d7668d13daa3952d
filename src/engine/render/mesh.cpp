#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/shapes.h"

namespace vermel {
namespace {

/// An edge fades from this many pixels inside to as many outside.
constexpr float FEATHER = 0.5f;
/// Points nearer than this, in pixels, give no direction.
constexpr float SHORTEST_EDGE = 0.05f;
/// In degrees, for round ends and joins.
constexpr float ARC_STEP = 15;
/// Limits the mitre of a needle-sharp corner.
constexpr float FLATTEST_MITRE = 0.1f;

using Piece = std::vector<Vertex>;

/// A cut across a line: its middle, and the ways to its two edges for a radius of 1.
struct Rib {
    Vec2 center, left, right;
};

bool Coincide(Vec2 a, Vec2 b) {
    return Distance(a, b) < SHORTEST_EDGE;
}

void DropRepeats(std::vector<Vec2>& points) {
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
}

/// The way to the corner of two edges that are each moved by 1 along their normal.
Vec2 Mitre(Vec2 normal, Vec2 nextNormal) {
    return (normal + nextNormal) / std::max(1 + Dot(normal, nextNormal), FLATTEST_MITRE);
}

/// A quarter turn of both edges, from `degrees` off the way ahead.
void AddCap(std::vector<Rib>& ribs, Vec2 center, Vec2 ahead, float degrees) {
    for (int i = 0; i <= int(90 / ARC_STEP); ++i) {
        const float angle = degrees - float(i) * ARC_STEP;
        ribs.push_back({center, Rotated(ahead, angle), Rotated(ahead, -angle)});
    }
}

void AddJoin(std::vector<Rib>& ribs, Vec2 before, Vec2 center, Vec2 after, float radius) {
    const Vec2 in = LeftOf(Normalized(center - before)), out = LeftOf(Normalized(after - center));
    const Vec2 mitre = Mitre(in, out);
    const float turn = Degrees(std::atan2(Cross(in, out), Dot(in, out)));
    if (std::abs(turn) < ARC_STEP) return ribs.push_back({center, mitre, -mitre});

    // Where there is room the inner edge keeps to one point, so that a translucent line does not cover itself.
    const float room = std::min(Distance(before, center), Distance(center, after));
    const bool isPinned = Dot(in, out) > FLATTEST_MITRE - 1 && radius * std::abs(Cross(mitre, in)) <= room;
    const int steps = int(std::ceil(std::abs(turn) / ARC_STEP));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Rotated(in, turn * float(i) / float(steps));
        ribs.push_back({center, isPinned && turn > 0 ? mitre : normal, isPinned && turn < 0 ? -mitre : -normal});
    }
}

/// Leaves in `piece` what lies on the side of a line that `inward` points to, and returns the rest.
Piece CutOff(Piece& piece, Vec2 onLine, Vec2 inward) {
    Piece kept, rest;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vertex &a = piece[i], &b = piece[(i + 1) % piece.size()];
        const float depthA = Dot(a.position - onLine, inward), depthB = Dot(b.position - onLine, inward);
        (depthA >= 0 ? kept : rest).push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.coverage, b.coverage, t)});
        rest.push_back(kept.back());
    }
    piece = std::move(kept);
    return rest;
}

}  // namespace

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void Mesh::AddFan(const std::vector<Vertex>& outline) {
    for (std::size_t i = 2; i < outline.size(); ++i)
        _vertices.insert(_vertices.end(), {outline[0], outline[i - 1], outline[i]});
}

void Mesh::AddLine(std::vector<Vec2> points, float width) {
    DropRepeats(points);
    const std::size_t last = points.size() - 1;
    // A line thinner than a pixel gets fainter instead.
    const float radius = std::max(width / 2, FEATHER), coverage = width / 2 / radius;

    std::vector<Rib> ribs;
    AddCap(ribs, points[0], last > 0 ? Normalized(points[1] - points[0]) : Vec2(1, 0), 180);
    for (std::size_t i = 1; i < last; ++i) AddJoin(ribs, points[i - 1], points[i], points[i + 1], radius);
    AddCap(ribs, points[last], last > 0 ? Normalized(points[last] - points[last - 1]) : Vec2(1, 0), 90);

    const auto core = [&](Vec2 center, Vec2 way) { return Vertex{center + way * (radius - FEATHER), {}, coverage}; };
    const auto rim = [&](Vec2 center, Vec2 way) { return Vertex{center + way * (radius + FEATHER), {}, 0}; };
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const Rib &a = ribs[i - 1], &b = ribs[i];
        AddQuad(core(a.center, a.left), core(a.center, a.right), core(b.center, b.right), core(b.center, b.left));
        for (const auto side : {&Rib::left, &Rib::right})
            AddQuad(core(a.center, a.*side), rim(a.center, a.*side), rim(b.center, b.*side), core(b.center, b.*side));
    }
}

void Mesh::AddPolygon(std::vector<Vec2> outline) {
    DropRepeats(outline);
    if (Coincide(outline.front(), outline.back())) outline.pop_back();
    const float winding = Winding(outline);
    if (winding == 0) return;

    const std::size_t count = outline.size();
    const auto inward = [&](std::size_t i) {
        return LeftOf(Normalized(outline[(i + 1) % count] - outline[i])) * winding;
    };
    Piece core, rim;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 inset = Mitre(inward((i + count - 1) % count), inward(i)) * FEATHER;
        core.push_back({outline[i] + inset, {}, 1});
        rim.push_back({outline[i] - inset, {}, 0});
    }
    AddFan(core);
    for (std::size_t i = 0; i < count; ++i) AddQuad(core[i], rim[i], rim[(i + 1) % count], core[(i + 1) % count]);
}

void Mesh::Mask(Masking masking, const Region& region) {
    if (masking == Masking::None) return;
    std::vector<Piece> outside;
    for (auto corner = _vertices.begin(); corner != _vertices.end(); corner += 3)
        outside.emplace_back(corner, corner + 3);
    _vertices.clear();

    // Each outline takes its share of what the earlier ones left, so nothing is drawn twice where they overlap.
    for (const auto& outline : region) {
        const float winding = Winding(outline);
        if (winding == 0) continue;
        for (Piece& piece : std::exchange(outside, {})) {
            for (std::size_t i = 0; i < outline.size() && !piece.empty(); ++i) {
                Piece rest =
                    CutOff(piece, outline[i], LeftOf(outline[(i + 1) % outline.size()] - outline[i]) * winding);
                if (!rest.empty()) outside.push_back(std::move(rest));
            }
            if (masking == Masking::Inside) AddFan(piece);
        }
    }
    if (masking == Masking::Outside)
        for (const Piece& piece : outside) AddFan(piece);
}

}  // namespace vermel
