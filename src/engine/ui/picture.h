#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// Shows a sprite at a point a pixel, or fitted to a size. With `solid` it is a plain rectangle of its colour.
class Picture : public Widget {
public:
    void Describe(Settings& settings) override;
    Rect Frame() const override { return HasNaturalSize() && _sprite ? _sprite.Frame() : Widget::Frame(); }
    void Draw(Canvas& canvas) override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// A sprite of the folder "UI".
    void SetSpriteName(std::string_view name) { _sprite = Sprite::Load("UI/" + std::string(name)); }
    /// The part of a full turn that shows, clockwise from the top.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

private:
    Sprite _sprite;
    SpriteFit _fit = SpriteFit::Stretch;
    float _fillAmount = 1;
    bool _isSolid = false;
};

}  // namespace vermel
