#include "engine/host/device.h"
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// The cup moves against the finger, in a mirror that is as wide as the screen.
class Stage100 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("minnorObj", _minnorObj); }

    void OnStarted() override {
        if (const auto cup = FindFirst<UdonCylinder>()) cup->SetFactorMove(-1);
        const Vec2 screen = Device::Current().ScreenSize();
        const float scale = std::max(screen.x * DRAWN_ASPECT / screen.y, 1.f);
        _minnorObj->SetLocalScale(scale);
        _minnorObj->SetLocalScaleZ(scale);
    }

private:
    static constexpr float DRAWN_ASPECT = 1.775f;  // Height over width of the screen that the mirror is drawn for.

    Ref<SceneObject> _minnorObj;
};
REGISTER_COMPONENT(Stage100);

/// The cup moves against the finger.
class Stage180Dorv : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("cylinder", _cylinder); }
    void OnStarted() override { _cylinder->SetFactorMove(-1); }

private:
    Ref<UdonCylinder> _cylinder;
};
REGISTER_COMPONENT(Stage180Dorv);

}  // namespace vermel
