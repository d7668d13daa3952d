#include "engine/physics/rigidbody.h"

namespace vermel {

/// Blows short-lived bubbles up and to the left, without end.
class StageBubble : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("bubbles", bubbles); }

    void OnStarted() override { Start(Blow()); }

    /// Templates, each with a dynamic body.
    std::vector<Ref<SceneObject>> bubbles;

private:
    static constexpr float INTERVAL = 0.2f;

    Routine Blow() {
        for (;;) {
            const auto bubble = InstantiateAt(Random::Pick(bubbles), Object().Position());
            bubble->SetAngle(0);
            bubble->SetActive(true);
            const Vec2 aim = Random::Range(Vec2(0.5f), Vec2(1)) * Vec2(-1, 1);
            bubble->Get<Rigidbody>()->AddImpulse(aim * Random::Range(150.f, 250.f));
            After(Random::Range(1.f, 3.f), [bubble] { Destroy(bubble); });
            co_await Seconds(INTERVAL);
        }
    }
};
REGISTER_COMPONENT(StageBubble);

}  // namespace vermel
