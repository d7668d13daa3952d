#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vermel {

/// A convex part of a collider: one point is a disc, two are a bare line, more are an anticlockwise polygon.
///
/// The functions here give only pieces that the solver accepts, and leave out what is too small, too far off or not
/// finite.
struct ShapePiece {
    static constexpr std::size_t MAX_CORNERS = 8;

    std::vector<Vec2> points;
    float radius = 0;
};

std::vector<ShapePiece> DiscPieces(Vec2 center, float radius);
/// Any outline, wound either way. Of one that crosses itself, some part is filled.
std::vector<ShapePiece> OutlinePieces(std::span<const Vec2> outline);
/// A box round the origin of `space`.
std::vector<ShapePiece> BoxPieces(const Affine& space, Vec2 size, float cornerRadius);
/// A line with round ends and bends, or bare lines for a radius of 0. Points that hardly bend it are skipped.
std::vector<ShapePiece> StrokePieces(std::span<const Vec2> line, float radius);

struct Patch {
    /// Negative for a clockwise outline.
    float area = 0;
    Vec2 centroid;
};
Patch PatchOf(std::span<const Vec2> outline);
/// The part of a convex outline that lies below a height.
std::vector<Vec2> PartBelow(std::span<const Vec2> outline, float level);

}  // namespace vermel
