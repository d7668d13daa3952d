/*
 * Turns discs, boxes, outlines and strokes into convex pieces for the solver, and measures or cuts
 * outlines. The points of an outline or stroke are filtered first, so later steps can count on
 * finite coordinates. An outline is then wound anticlockwise, cut into triangles and merged back
 * into larger convex parts. Boxes and thick strokes are assembled from parallelograms sent down
 * that same path, plus discs. Nothing is kept between calls, and a shape with nothing usable gives
 * an empty list.
 */
#include "engine/physics/geometry.h"

#include <optional>

namespace vermel {
namespace {

using Outline = std::vector<Vec2>;

/// Nearer points count as one.
constexpr float MIN_GAP = 0.006f;
constexpr float MIN_AREA = 1e-5f;
constexpr float MIN_RADIUS = 0.001f;
/// Beyond this a float no longer resolves `MIN_GAP`.
constexpr float MAX_REACH = 1e4f;
/// How far a stroke's collider may stray from its points.
constexpr float STROKE_TOLERANCE = 0.008f;
/// A corner that stands out less than this from its neighbours is no corner.
constexpr float FLATNESS = 1e-4f;

// A NaN coordinate fails its comparison, so it counts as out of reach just as infinity does.
bool IsInReach(Vec2 point) {
    return std::abs(point.x) < MAX_REACH && std::abs(point.y) < MAX_REACH;
}

// Measures from the last point kept, not the last one given, so a run of tiny steps still yields a
// point once it has gone far enough. The first and last points may still coincide.
Outline DistinctPoints(std::span<const Vec2> points) {
    Outline distinct;
    for (const Vec2& point : points)
        if (IsInReach(point) && (distinct.empty() || Distance(distinct.back(), point) >= MIN_GAP))
            distinct.push_back(point);
    return distinct;
}

/// A point of an outline between its neighbours.
struct Corner {
    Corner(const Outline& outline, std::size_t i)
        : before(outline[(i + outline.size() - 1) % outline.size()]),
          at(outline[i]),
          after(outline[(i + 1) % outline.size()]) {}

    /// Positive to the left.
    float Turn() const { return Cross(at - before, after - at); }
    // `Turn` is twice the area of the corner's triangle, so against the base from `before` to
    // `after` this limits the corner's height. With only two points left the base is zero and so
    // is the turn, which makes both flat.
    bool IsFlat() const {
        return Distance(at, after) < MIN_GAP || std::abs(Turn()) <= FLATNESS * Distance(before, after);
    }
    // The border counts as inside. Points equal to a corner are skipped by value, so a point that
    // the outline visits twice does not block its own ear.
    bool Covers(Vec2 p) const {
        return p != before && p != at && p != after && Cross(at - before, p - before) >= 0 &&
               Cross(after - at, p - at) >= 0 && Cross(before - after, p - after) >= 0;
    }

    // Copies, so a corner outlives changes to its outline.
    Vec2 before, at, after;
};

template <class Test>
std::optional<std::size_t> FindCorner(const Outline& outline, Test test) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (test(Corner(outline, i))) return i;
    return {};
}

// Each removal gives the neighbours a new corner, so the search starts over. What is left is
// either empty or has at least three corners.
void DropFlatCorners(Outline& outline) {
    while (const auto flat = FindCorner(outline, [](const Corner& corner) { return corner.IsFlat(); }))
        outline.erase(outline.begin() + *flat);
}

/// Clips ears until none is left.
std::vector<Outline> Triangles(Outline outline) {
    // Sees the outline by reference, and so tests against what is left of it after each cut.
    const auto isEar = [&](const Corner& corner) {
        return corner.Turn() > 0 && std::ranges::none_of(outline, [&](Vec2 point) { return corner.Covers(point); });
    };
    std::vector<Outline> triangles;
    while (const auto ear = FindCorner(outline, isEar)) {
        const Corner corner(outline, *ear);
        triangles.push_back({corner.before, corner.at, corner.after});
        outline.erase(outline.begin() + *ear);
        DropFlatCorners(outline);
    }
    return triangles;
}

/// Takes `other` into `piece` if they share a side and make one convex piece.
bool Absorb(Outline& piece, const Outline& other) {
    // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 corners.
    if (piece.size() + other.size() - 2 > ShapePiece::MAX_CORNERS) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Corner own(piece, i);
        // Both outlines run anticlockwise, so they pass the shared side in opposite directions.
        // Exact comparison works because the triangles copy their points from one outline.
        const auto shared = FindCorner(other, [&](const Corner& c) { return c.at == own.at && c.before == own.after; });
        if (!shared) continue;

        Outline joined = piece;
        // The corners of `other` that are not on the shared side go between the side's two ends,
        // in their own order.
        for (std::size_t k = 1; k + 1 < other.size(); ++k)
            joined.insert(joined.begin() + i + k, other[(*shared + k) % other.size()]);
        if (FindCorner(joined, [](const Corner& corner) { return corner.Turn() < 0; })) return false;
        piece = std::move(joined);
        return true;
    }
    return false;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = from == to ? 0 : Clamp01(Dot(point - from, along) / Dot(along, along));
    return Distance(point, from + along * t);
}

/// Adds the points after the first that are needed to stay near the line.
void AddSimplified(std::span<const Vec2> line, Outline& kept) {
    // Stays 0 if no inner point misses the line by more than the tolerance; the first point is
    // never a candidate.
    std::size_t farthest = 0;
    float widestMiss = STROKE_TOLERANCE;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const float miss = DistanceToSegment(line[i], line.front(), line.back());
        if (miss <= widestMiss) continue;
        farthest = i;
        widestMiss = miss;
    }
    if (farthest == 0) return kept.push_back(line.back());
    // Both halves contain the farthest point, but only the first adds it, as its last.
    AddSimplified(line.first(farthest + 1), kept);
    AddSimplified(line.subspan(farthest), kept);
}

void Append(std::vector<ShapePiece>& pieces, const std::vector<ShapePiece>& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
}

std::vector<ShapePiece> ParallelogramPieces(Vec2 center, Vec2 halfX, Vec2 halfY) {
    const Vec2 corners[] = {center - halfX - halfY, center + halfX - halfY, center + halfX + halfY,
                            center - halfX + halfY};
    return OutlinePieces(corners);
}

}  // namespace

std::vector<ShapePiece> DiscPieces(Vec2 center, float radius) {
    if (IsInReach(center) && radius >= MIN_RADIUS && radius < MAX_REACH) return {{{center}, radius}};
    return {};
}

std::vector<ShapePiece> OutlinePieces(std::span<const Vec2> points) {
    Outline outline = DistinctPoints(points);
    DropFlatCorners(outline);
    // An ear must turn left, so a clockwise outline would give no proper triangles.
    if (PatchOf(outline).area < 0) std::ranges::reverse(outline);

    std::vector<Outline> parts;
    for (Outline& part : Triangles(std::move(outline))) {
        // Each new triangle takes in every earlier part that fits, and those parts leave the list,
        // so no area is covered twice by a merge.
        std::erase_if(parts, [&](const Outline& earlier) { return Absorb(part, earlier); });
        parts.push_back(std::move(part));
    }

    std::vector<ShapePiece> pieces;
    for (Outline& part : parts) {
        // Merging can leave corners in the middle of a straight side.
        DropFlatCorners(part);
        if (PatchOf(part).area >= MIN_AREA) pieces.push_back({std::move(part)});
    }
    return pieces;
}

std::vector<ShapePiece> BoxPieces(const Affine& space, Vec2 size, float cornerRadius) {
    const Vec2 halfX = space.x * (size.x / 2);
    const Vec2 halfY = space.y * (size.y / 2);
    const float radius =
        std::min({cornerRadius * std::min(Length(space.x), Length(space.y)), Length(halfX), Length(halfY)});
    // Negated so that a NaN radius also ends in plain corners.
    if (!(radius >= MIN_GAP)) return ParallelogramPieces(space.origin, halfX, halfY);

    const Vec2 innerX = halfX - Normalized(halfX) * radius;
    const Vec2 innerY = halfY - Normalized(halfY) * radius;
    // Two crossing slabs leave only the corners to the discs. A 4 by 2 box with radius 0.5 gets
    // slabs of 3 by 2 and 4 by 1, and discs at 1.5 and 0.5 from the middle. When the radius takes
    // up a whole half side, one slab has no width and yields no pieces.
    auto pieces = ParallelogramPieces(space.origin, innerX, halfY);
    Append(pieces, ParallelogramPieces(space.origin, halfX, innerY));
    Outline centers = DistinctPoints(Outline{innerX + innerY, innerX - innerY, -innerX - innerY, innerY - innerX});
    if (centers.size() == 3) centers.pop_back();  // An upright capsule comes back to its first centre.
    for (const Vec2& center : centers) Append(pieces, DiscPieces(space.origin + center, radius));
    return pieces;
}

std::vector<ShapePiece> StrokePieces(std::span<const Vec2> points, float radius) {
    const Outline distinct = DistinctPoints(points);
    if (distinct.empty()) return {};
    Outline line{distinct.front()};
    AddSimplified(distinct, line);
    // A single point is in the line twice by now, as its start and its end.
    line = DistinctPoints(line);

    std::vector<ShapePiece> pieces = DiscPieces(line.front(), radius);
    // Two unit headings differ by twice the sine of half the turn. At radius 0.1 a bend therefore
    // gets a disc from about 9 degrees on; the last point gets one whatever the bend.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (!(radius > 0)) {
            pieces.push_back({{line[i - 1], line[i]}});
            continue;
        }
        const Vec2 half = (line[i] - line[i - 1]) / 2.f;
        const Vec2 heading = Normalized(half);
        Append(pieces,
               ParallelogramPieces(line[i] - half, half, Vec2(-heading.y, heading.x) * std::max(radius, MIN_GAP)));
        // The notch on the outside of a gentle bend is too narrow to need filling.
        if (i + 1 == line.size() ||
            radius * Distance(heading, Normalized(line[i + 1] - line[i])) > 2 * STROKE_TOLERANCE)
            Append(pieces, DiscPieces(line[i], radius));
    }
    return pieces;
}

Patch PatchOf(std::span<const Vec2> outline) {
    float area = 0;
    Vec2 moment;
    // Sums a fan of triangles from the first corner, whose signs let it work for hollow outlines
    // too. For a unit square at the origin the moments (2, 1) / 6 and (1, 2) / 6 add up to (0.5,
    // 0.5), over an area of 1.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1] - outline[0];
        const Vec2 b = outline[i] - outline[0];
        area += Cross(a, b) / 2;
        moment += (a + b) * (Cross(a, b) / 6);
    }
    return area != 0 ? Patch{area, outline[0] + moment / area} : Patch{};
}

std::vector<Vec2> PartBelow(std::span<const Vec2> outline, float level) {
    Outline part;
    // A side that crosses the level has ends at different heights, so the division is never by
    // zero. A unit square cut at 0.25 keeps its two lower corners and gains (1, 0.25) and (0,
    // 0.25).
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (from.y < level) part.push_back(from);
        if ((from.y < level) != (to.y < level)) part.push_back(Lerp(from, to, (level - from.y) / (to.y - from.y)));
    }
    return part;
}

}  // namespace vermel
