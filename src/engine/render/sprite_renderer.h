#pragma once

#include "engine/render/renderer.h"

namespace vermel {

enum class Masking { None, Inside, Outside };

/// Shows a sprite at 100 pixels a unit.
///
/// Settings: sprite, underlay, flipX, flipY, size (units, around the origin, in place of the sprite's own), fit,
/// masking.
class SpriteRenderer : public Renderer {
public:
    const Sprite& GetSprite() const;
    void SetSprite(Sprite sprite);
    void SetUnderlay(Sprite sprite);
    bool FlipX() const;
    void SetFlipX(bool flip);
    bool FlipY() const;
    void SetFlipY(bool flip);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Shows it only inside, or only outside, the active `SpriteMask`s.
    void SetMasking(Masking masking);

    Rect Bounds() const override;
    void Draw(Canvas& canvas) override;
};

/// A region for masked sprites; it draws nothing itself. Settings: size, shape (Box or Ellipse).
class SpriteMask : public Component {};

}  // namespace vermel
