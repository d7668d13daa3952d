#include "engine/tween/tween_components.h"

namespace vermel {

/// Takes its bars away after two seconds, and a moment later plays a tween.
class BarRemove : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("bar", Bar);
        settings.Require("tween", Tween);
    }

    void OnStarted() override {
        After(2, [this] {
            for (const auto& bar : Bar) bar->SetActive(false);
        });
        After(2.15f, [this] { Tween->PlayForward(); });
    }

    std::vector<Ref<SceneObject>> Bar;
    Ref<PositionTween> Tween;
};
REGISTER_COMPONENT(BarRemove);

/// Shows its hidden tyres one by one.
class Stage217 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("tires", Tires); }
    void Expose(Operations& operations) override { operations.Add("ShowTire", this, &Stage217::ShowTire); }

    void OnStarted() override { InvokeRepeating("ShowTire", 2.5f, 0.75f); }

    std::vector<Ref<SceneObject>> Tires;

private:
    void ShowTire() {
        if (idx == Tires.size()) return CancelInvoke("ShowTire");
        Tires[idx++]->SetActive(true);
    }

    std::size_t idx = 0;
};
REGISTER_COMPONENT(Stage217);

}  // namespace vermel
