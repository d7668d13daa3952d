#include "play/pieces/rotating_body.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Gives a gear a random speed, and keeps tossing a coin on whether to reverse it. The gear's own setting gives only
/// the sign and the scale.
class GearRotatingReverseRandom : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("rotatingBody", rotatingBody); }

    void OnEnabled() override {
        UdonSpawn::OnUdonSpawn.Add(this, &GearRotatingReverseRandom::UdonSpawn_OnUdonSpawn);
        MultiplySpeed(Random::Range(150.f, 250.f));
        Start(ReverseAtRandom());
    }
    void OnDisabled() override { UdonSpawn::OnUdonSpawn.Remove(this); }

    /// A new strand changes nothing: the gear keeps to its own coin.
    void UdonSpawn_OnUdonSpawn(Ref<SceneObject>) {}

private:
    void MultiplySpeed(float factor) { rotatingBody->SetAngularVelocity(rotatingBody->AngularVelocity() * factor); }

    Routine ReverseAtRandom() {
        co_await Seconds(1);
        for (;;) {
            if (Random::Coin()) MultiplySpeed(-1);
            co_await Seconds(Random::Range(0.4f, 0.6f));
        }
    }

    Ref<RotatingBody> rotatingBody;
};
REGISTER_COMPONENT(GearRotatingReverseRandom);

}  // namespace vermel
