#pragma once

#include "engine/render/renderer.h"

namespace vermel {

/// A rectangle of the UI, in points around its object. By itself it draws nothing, and can stand for a touch area.
class Widget : public Renderer {
public:
    void Describe(Settings& settings) override;
    Rect Bounds() const override;
    void Draw(Canvas&) override {}

    Vec2 Size() const { return Frame().Size(); }
    void SetSize(Vec2 size) { _size = size; }
    /// In the object's own space.
    virtual Rect Frame() const;
    bool Contains(Vec2 point) const { return Frame().Contains(Object().ToLocal(point)); }
    /// A touch on it goes no further down.
    bool BlocksTouches() const { return _blocksTouches; }

    /// What a widget does to itself and everything below it.
    struct GroupEffect {
        float opacity = 1;
        bool clips = false;
        /// Only drawn so: poses and touch areas stay as they are.
        float scale = 1;
    };
    virtual GroupEffect Effect() const { return {}; }

protected:
    /// Neither a size nor the full screen was asked for.
    bool HasNaturalSize() const { return _size == Vec2() && !_isFullScreen; }

    bool _blocksTouches = false;

private:
    Vec2 _size;
    bool _isFullScreen = false;
};

/// A group: its alpha is the opacity of all below it, and it can clip them to its frame.
class Panel : public Widget {
public:
    void Describe(Settings& settings) override;
    GroupEffect Effect() const override { return {GetColor().a, _clips}; }

protected:
    bool _clips = false;
};

}  // namespace vermel
