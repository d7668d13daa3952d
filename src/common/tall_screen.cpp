/*
 * Adapts cameras and objects once, at their start, and only where CommonDefine::IsIPhoneX holds;
 * on other devices both components change nothing. Both take their factor from
 * CommonDefine::GetDeviceScale.
 */
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "save/common_define.h"

namespace vermel {

/// Lets the camera beside it show more on a tall screen, so that nothing is lost at the sides.
class MultiResolutionCamera : public Component {
public:
    void OnStarted() override {
        if (!CommonDefine::IsIPhoneX()) return;
        const auto camera = Get<Camera>();
        // Multiplies the size the camera has at that moment, so a second run would enlarge it
        // again.
        camera->SetSize(camera->Size() * CommonDefine::GetDeviceScale());
    }
};
REGISTER_COMPONENT(MultiResolutionCamera);

/// Moves or stretches its object on a tall screen.
class RaiseUpYForiPhoneX : public Component {
public:
    enum class SupportType { RaiseUpPositionY, RaiseDownForTopAnchor, SetScaleYBigger };

    void Describe(Settings& settings) override {
        settings.Add("supportType", _supportType);
        settings.Add("factorForIPhoneX", _factorForIPhoneX);
        settings.Add("topDownOffset", _topDownOffset);
    }

    void OnStarted() override {
        if (!CommonDefine::IsIPhoneX()) return;
        const float scale = CommonDefine::GetDeviceScale();
        switch (_supportType) {
            case SupportType::RaiseUpPositionY:
                // Scales the distance from height 0: with a scale of 1.2 and a factor of 1, 100
                // becomes 120 and -100 becomes -120.
                Object().SetPosition(Object().Position() * Vec2(1, scale * _factorForIPhoneX));
                break;
            case SupportType::RaiseDownForTopAnchor:
                // Replaces the vertical offset and keeps the horizontal one; 58 at a scale of 1.2
                // gives -69.6. Without an anchor nothing moves.
                if (const auto anchor = Get<Anchor>()) anchor->SetOffset({anchor->Offset().x, -_topDownOffset * scale});
                break;
            case SupportType::SetScaleYBigger: Object().SetLocalScale(Object().LocalScale() * Vec2(1, scale)); break;
        }
    }

private:
    SupportType _supportType = SupportType::RaiseUpPositionY;
    float _factorForIPhoneX = 1;
    float _topDownOffset = 58;
};
REGISTER_COMPONENT(RaiseUpYForiPhoneX);

}  // namespace vermel
