/*
 * Places children on a grid by index: the remainder by the row length gives the place within a
 * row, the quotient gives the row. The setters only store values, so Deploy must run after them;
 * OnEdited calls it itself.
 */
#include "common/grid_deployer.h"

namespace vermel {

void GridDeployer::Describe(Settings& settings) {
    settings.Add("previousDimension", _previousDimension);
    settings.Add("nextDimension", _nextDimension);
    settings.Add("previousPivot", _previousPivot);
    settings.Add("nextPivot", _nextPivot);
    settings.Add("previousSpace", _previousSpace);
    settings.Add("nextSpace", _nextSpace);
    settings.Add("limit", _limit);
}

void GridDeployer::OnEdited() {
    // On one shared axis the row offset would overwrite the offset within the row.
    if (_nextDimension == _previousDimension)
        _nextDimension = _previousDimension == Dimension::x ? Dimension::y : Dimension::x;
    _limit = std::max(_limit, 0);
    Deploy();
}

void GridDeployer::Deploy() {
    const int count = Object().ChildCount();
    // Without children, columns would be 0 and the division below would fail.
    if (count == 0) return;
    const int columns = _limit > 0 ? std::min(_limit, count) : count;
    // Rounds up: 7 children in rows of 3 make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto steps = [](int index, int total, PivotType pivot) {
        // Centred, 4 places sit at -1.5, -0.5, 0.5 and 1.5 steps; otherwise they start at 0.
        return float(index) - (pivot == PivotType::Center ? float(total - 1) / 2 : 0);
    };

    for (int i = 0; i < count; ++i) {
        Vec3 position = UpdatePosFromeDimension({}, _previousDimension,
                                                _previousSpace * steps(i % columns, columns, _previousPivot));
        position = UpdatePosFromeDimension(position, _nextDimension, _nextSpace * steps(i / columns, rows, _nextPivot));
        Object().Child(i)->SetLocalPosition(position);
        Object().Child(i)->SetLocalZ(position.z);
    }
}

Vec3 GridDeployer::UpdatePosFromeDimension(Vec3 pos, Dimension dimension, float value) {
    pos[int(dimension)] = value;
    return pos;
}

void GridDeployer::SetSpace(Vec2 space) {
    _previousSpace = space.x;
    _nextSpace = space.y;
}

REGISTER_COMPONENT(GridDeployer);

}  // namespace vermel
