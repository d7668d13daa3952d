#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"

namespace vermel {

/// Stops a wheel, tips the pieces on it over, and shows a strand in one of them.
class Stage216 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("mainRot", MainRot);
        settings.Require("subRot", SubRot);
        settings.Require("udon", Udon);
    }

    void OnStarted() override { Start(StopAndTip()); }

private:
    Routine StopAndTip() {
        co_await Seconds(Random::Range(2.5f, 3.f));
        MainRot->SetEnabled(false);
        for (const auto& rotation : SubRot) {
            rotation->SetEnabled(false);
            Tween::RotateBy(rotation->Object(), 180, 0.25f);
        }
        co_await Seconds(0.15f);
        Random::Pick(Udon)->SetActive(true);
    }

    Ref<RotationTween> MainRot;
    std::vector<Ref<RotationTween>> SubRot;
    std::vector<Ref<SceneObject>> Udon;
};
REGISTER_COMPONENT(Stage216);

}  // namespace vermel
