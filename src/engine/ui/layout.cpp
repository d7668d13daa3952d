/*
 * Places objects by settings: Anchor against the edges of the screen, Grid in rows below its
 * origin.
 */
#include "engine/ui/layout.h"

#include "engine/ui/ui_root.h"

namespace vermel {

void Anchor::Describe(Settings& settings) {
    settings.Add("side", _side);
    settings.Add("offset", _offset);
}

void Anchor::SetOffset(Vec2 offset) {
    _offset = offset;
    // The order of Side gives the direction: Top is 7, so 7 % 3 - 1 = 0 and 7 / 3 - 1 = 1,
    // straight up.
    const Vec2 towards(int(_side) % 3 - 1, int(_side) / 3 - 1);
    Object().SetPosition(UiRoot::Area().max * towards + offset);
}

void Grid::Describe(Settings& settings) {
    settings.Add("cellSize", cellSize);
    settings.Add("columns", columns);
}

void Grid::Reposition() {
    auto cells = Object().Children();
    std::erase_if(cells, [](const auto& cell) { return !cell->IsActiveSelf(); });
    const int count = int(cells.size());
    // Five cells in 3 columns stand at -1, 0 and 1 cell widths, then at -1 and 0 one row down.
    // Without cells this is 0, but then the loop that divides by it does not run.
    const int perRow = columns > 0 ? std::min(columns, count) : count;
    for (int i = 0; i < count; ++i)
        cells[i]->SetLocalPosition(cellSize * Vec2(float(i % perRow) - float(perRow - 1) / 2, -(i / perRow)));
}

REGISTER_COMPONENT(Anchor);
REGISTER_COMPONENT(Grid);

}  // namespace vermel
