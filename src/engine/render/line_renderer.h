#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace vermel {

/// A smooth line through points. Settings: points, width, worldSpace, loop, outline (extra width on each side, drawn as
/// an underlay), outlineColor.
class LineRenderer : public Renderer {
public:
    /// In the object's space, unless the line is in world space.
    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points);
    void AddPoint(Vec2 point);
    void SetWidth(float width);
    void SetWorldSpace(bool worldSpace);

    Rect Bounds() const override;
    void Draw(Canvas& canvas) override;
};

}  // namespace vermel
