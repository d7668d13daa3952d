#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Keeps its object at an offset, in points, from a side or a corner of the screen.
class Anchor : public Component {
public:
    enum class Side { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnCreated() override { SetOffset(_offset); }

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

private:
    Side _side = Side::Center;
    Vec2 _offset;
};

/// Lays its active children out in rows, centred sideways and going down from its origin, when it starts.
class Grid : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override { Reposition(); }

    void Reposition();

    Vec2 cellSize{100, 100};
    /// 0 makes one row.
    int columns = 0;
};

}  // namespace vermel
