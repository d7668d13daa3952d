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
    float Width() const { return _width; }
    void SetWidth(float width);
    void SetWorldSpace(bool worldSpace);

    Rect Bounds() const override;
    void Draw(Canvas& canvas) override;
    void DrawUnderlay(Canvas& canvas) override;
    void Describe(Settings& settings) override;

private:
    std::vector<Vec2> WorldPath() const;
    void Stroke(Canvas& canvas, float width, Color color);

    std::vector<Vec2> _points;
    /// In world units, whatever the object's scale.
    float _width = 0.1f;
    bool _worldSpace = false;
    bool _loop = false;
    float _outline = 0;
    Color _outlineColor = Color::Hex(0x3a2a22);
};

}  // namespace vermel
