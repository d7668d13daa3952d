#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// Text, in ink unless it is given a colour. Its origin is at its middle, or at the edge that it is aligned to. Text
/// wider than `maxWidth` shrinks to fit, or wraps.
///
/// Outside a `UiRoot` it shows in the world, where a scale of 0.01 gives it its usual size.
class Label : public Widget {
public:
    Label();

    void Describe(Settings& settings) override;
    Rect Frame() const override;
    void Draw(Canvas& canvas) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { _style.size = size; }
    /// 0 is no limit.
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

private:
    TextStyle Style() const;
    float ShrinkFor(float width) const { return _maxWidth > 0 && width > _maxWidth ? _maxWidth / width : 1; }

    std::string _text;
    TextStyle _style;
    float _maxWidth = 0;
    bool _wraps = false;
};

}  // namespace vermel
