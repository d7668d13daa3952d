#pragma once

#include "common/ui_adjuster.h"

namespace vermel {

/// Sizes its camera to show as wide a world on any screen as on the basis screen.
class CameraSizeAdjuster : public UIAdjuster {
public:
    void Describe(Settings& settings) override;
    void AdjustUI() override;

protected:
    float _basisCameraSize = 6;

private:
    AspectRateType _basisAspectRateType = AspectRateType::iPhone5;
};

}  // namespace vermel
