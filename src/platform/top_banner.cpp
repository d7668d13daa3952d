#include "engine/host/device.h"
#include "engine/ui/widget.h"
#include "platform/platform_manager.h"

namespace vermel {

/// Fits the background of a banner to the top of a root widget, and asks for the banner on screens tall enough for one.
class TopBanner : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("root", _root); }

    void OnCreated() override {
        const bool isTall = Device::Current().height >= 2 * Device::Current().width;
        const Rect root = _root->Bounds();
        const Rect banner{root.min + Vec2(0, isTall ? BOTTOM_WHEN_TALL : BOTTOM), root.max + Vec2(0, OVERHANG)};
        Object().SetPosition(banner.Center());
        Get<Widget>()->SetSize(banner.Size());
        if (isTall) PlatformManager::GetInstance().showAd(PlatformManager::TYPE_AD_Banner);
    }

private:
    static constexpr float BOTTOM = 1334;
    static constexpr float BOTTOM_WHEN_TALL = 1504;
    static constexpr float OVERHANG = 50;

    Ref<Widget> _root;
};
REGISTER_COMPONENT(TopBanner);

}  // namespace vermel
