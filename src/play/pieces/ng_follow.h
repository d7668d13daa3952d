#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Keeps its object at the offset from a target that it had when it started.
class NgFollow : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("target", _target); }
    void OnStarted() override;
    void OnFrame() override;

    void SetTarget(Ref<SceneObject> target, bool shouldRotate);

private:
    Ref<SceneObject> _target;
    Vec2 _offset;
    bool _shouldRotate = true;
};

}  // namespace vermel
