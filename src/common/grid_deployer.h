#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Lays its children out in rows when told to. "Previous" is the direction within a row, "next" that from row to row.
class GridDeployer : public Component {
public:
    enum class Dimension { x, y, z };
    /// What lies at the object's origin.
    enum class PivotType { Center, First };

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override { operations.Add("Deploy", this, &GridDeployer::Deploy); }
    void OnEdited() override;

    void Deploy();
    static Vec3 UpdatePosFromeDimension(Vec3 pos, Dimension dimension, float value);

    void SetPreviousPivot(PivotType pivot) { _previousPivot = pivot; }
    void SetNextPivot(PivotType pivot) { _nextPivot = pivot; }
    /// Between neighbours, and between rows.
    Vec2 Space() const { return {_previousSpace, _nextSpace}; }
    void SetSpace(Vec2 space);
    /// Children in a row; 0 makes one row.
    void SetLimit(int limit) { _limit = limit; }

private:
    Dimension _previousDimension = Dimension::x;
    Dimension _nextDimension = Dimension::y;
    PivotType _previousPivot = PivotType::Center;
    PivotType _nextPivot = PivotType::Center;
    float _previousSpace = 1;
    float _nextSpace = 1;
    int _limit = 0;
};

}  // namespace vermel
