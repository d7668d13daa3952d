#pragma once

#include "engine/render/renderer.h"

namespace vermel {

/// Shows a sprite at 100 pixels a unit.
///
/// Settings: sprite, underlay, flipX, flipY, size (units, around the origin, in place of the sprite's own), fit,
/// masking.
class SpriteRenderer : public Renderer {
public:
    const Sprite& GetSprite() const;
    void SetSprite(Sprite sprite);
    const Sprite& GetUnderlay() const { return _underlay; }
    void SetUnderlay(Sprite sprite);
    bool FlipX() const;
    void SetFlipX(bool flip);
    bool FlipY() const;
    void SetFlipY(bool flip);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Shows it only inside, or only outside, the active `SpriteMask`s.
    void SetMasking(Masking masking);
    Masking GetMasking() const { return _masking; }
    void SetFit(SpriteFit fit) { _fit = fit; }

    Rect Bounds() const override;
    /// Whether the running masks let it show at a point in the world.
    bool ShowsAt(Vec2 point) const;
    /// How opaque its picture is at a point in the world, from 0 to 1, before its colour; a sliced or tiled one counts
    /// as solid all over.
    float AlphaAt(Vec2 point) const;
    void Draw(Canvas& canvas) override;
    void DrawUnderlay(Canvas& canvas) override;
    void Describe(Settings& settings) override;

private:
    /// What it covers, in the sprite's pixels.
    Rect Area() const;
    Affine PixelsToWorld() const;
    void Show(Canvas& canvas, const Sprite& sprite, const Rect& area, Color color) const;

    Sprite _sprite;
    Sprite _underlay;
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Vec2> _size;
    SpriteFit _fit = SpriteFit::Stretch;
    Masking _masking = Masking::None;
};

/// A region for masked sprites; it draws nothing itself. Settings: size, shape (Box or Ellipse).
class SpriteMask : public Component {
public:
    enum class Shape { Box, Ellipse };

    /// What the running masks cover, in world space.
    static Region Covered();

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 _size{1, 1};
    Shape _shape = Shape::Box;
};

}  // namespace vermel
