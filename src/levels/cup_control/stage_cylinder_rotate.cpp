#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "play/skin_effects/cylinder_effect_hard_water_control.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// Rocks a cup: by the scene's tween, or in the water skin by itself, so that it can slop over at every turn.
class StageCylinderRotate : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("currentRotate", _currentRotate); }

    void OnStarted() override {
        if (UserData::SkinCylinder() != CommonDefine::CylinderSkinWater) return _currentRotate->SetEnabled(true);
        Object().SetLocalAngle(LEAN);
        Start(StartRotate());
    }

private:
    static constexpr float LEAN = 15;
    static constexpr float REAL_SECONDS_A_TURN = 1;

    Routine StartRotate() {
        co_await EndOfFrame();
        const auto water = FindFirst<CylinderEffectHardWaterControl>();
        for (bool isLeft = false;; isLeft = !isLeft) {
            Tween::LocalRotateTo(Object(), isLeft ? LEAN : -LEAN, REAL_SECONDS_A_TURN).With(Ease::Linear).Unscaled();
            // A wait in scaled time, so that no further turn begins during a pause.
            co_await Seconds(REAL_SECONDS_A_TURN * Time::Scale());
            if (water) water->SpawnWaterWhenMove(isLeft);
        }
    }

    Ref<RotationTween> _currentRotate;
};
REGISTER_COMPONENT(StageCylinderRotate);

}  // namespace vermel
