#include "common/camera_size_adjuster.h"
#include "drawmode/level/yvm_game_manager.h"
#include "engine/render/camera.h"

namespace vermel {

/// Keeps the width of a draw-mode level on a phone, and nearly its height on a tablet.
class YVMCameraSizeAdjuster : public CameraSizeAdjuster {
public:
    YVMCameraSizeAdjuster() { _basisCameraSize = 5.6f; }

    void AdjustUI() override {
        constexpr float EXTRA_ON_TABLET = 1.3f;
        CameraSizeAdjuster::AdjustUI();
        if (YVMGameManager::IsWideScreen()) Get<Camera>()->SetSize(Get<Camera>()->Size() + EXTRA_ON_TABLET);
    }
};
REGISTER_COMPONENT(YVMCameraSizeAdjuster);

}  // namespace vermel
