#pragma once

#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A line that grows behind a pen as it travels through points, and a spawner that waits for it.
class TracedLine : public Component {
public:
    void Describe(Settings& settings) override;
    void OnFrame() override;

    /// For authoring: takes the children that a file left unnamed as the points. Play goes through the listed ones.
    void FindListPoints();

protected:
    /// Shows the pen at the first point and sets it going. The line grows until it is told to stop.
    Tween Trace(SceneObject& pen, float seconds);
    virtual void OnLineGrown() {}
    /// Stops the line and puts the pen away first.
    virtual void ActiveUdonSpawn();

    Ref<LineRenderer> _lineRenderer;
    Ref<UdonSpawn> _udonSpawn;
    bool _shouldAddPointForLineRenderer = false;

private:
    static constexpr float time_add = 1.f / 60;

    Ref<SceneObject> _pen;
    std::vector<Ref<SceneObject>> _listPoints;
    PathKind _pathType = PathKind::CatmullRom;
    float _countTimeAdd = 0;
};

}  // namespace vermel
