#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Keeps one of a skin effect's two decorations: that for a whole cup, or that for a cut one.
class CylinderEffectGeneral : public Component {
public:
    void Describe(Settings& settings) override;
    void OnStarted() override;

    /// The cup is a cut one. The cup sets it before the effect starts.
    bool isVacant = false;

private:
    Ref<SceneObject> _activeNormal;
    Ref<SceneObject> _activeVacant;
};

}  // namespace vermel
