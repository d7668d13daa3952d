#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace vermel {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// Multiplies the colour's alpha; it falls to 0 across a feathered edge.
    float coverage = 1;
};

/// Triangles in the target's pixels, three vertices each.
class Mesh {
public:
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    void Clear() { _vertices.clear(); }

    /// The corners in order round it.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Feathered, with round ends and joins.
    void AddLine(std::vector<Vec2> points, float width);
    /// Feathered and convex.
    void AddPolygon(std::vector<Vec2> outline);

    /// Cuts away what lies outside the region, or for `Masking::Outside` what lies inside it.
    void Mask(Masking masking, const Region& region);

private:
    void AddFan(const std::vector<Vertex>& outline);

    std::vector<Vertex> _vertices;
};

}  // namespace vermel
