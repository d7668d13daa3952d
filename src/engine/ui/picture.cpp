/*
 * Draws a filled rectangle or a sprite through the object's full transform.
 */
#include "engine/ui/picture.h"

#include <array>

namespace vermel {

void Picture::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Add("sprite", _sprite);
    settings.Add("fit", _fit);
    settings.Add("fillAmount", _fillAmount);
    settings.Add("solid", _isSolid);
}

void Picture::Draw(Canvas& canvas) {
    const Affine& place = Object().LocalToWorld();
    const Rect frame = Frame();
    if (_isSolid) {
        // The corners are transformed one by one, so that a turned object gives a turned
        // rectangle.
        const std::array corners{place.Point(frame.min), place.Point({frame.max.x, frame.min.y}),
                                 place.Point(frame.max), place.Point({frame.min.x, frame.max.y})};
        canvas.FillPolygon(corners, GetColor());
    } else {
        // With a natural size no frame is passed, so the sprite is given nothing to fit.
        canvas.DrawSprite(_sprite, place,
                          {GetColor(), HasNaturalSize() ? std::nullopt : std::optional(frame), _fit, _fillAmount});
    }
}

REGISTER_COMPONENT(Picture);

}  // namespace vermel
