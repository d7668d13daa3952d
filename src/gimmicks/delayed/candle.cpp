/*
 * Handles the cut in two stages. The trigger frees the flame and gives it a body, and a routine
 * then waits while it flies before putting the smoke and the strand where it has got to.
 */
#include "common/fixed_step_wait.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Waits for a blade named "main_katana" to cut its flame off. The flame flies, and turns into smoke and a strand.
class Candle : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("fire", _fire);
        settings.Add("cutForce", _cutForce);
        settings.Add("waitTime", _waitTime);
        settings.Require("smokeTemplate", _smokeTemplate);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnCreated() override { _udonSpawn->Object().SetActive(false); }

    void OnTriggerEnter(Collider& other) override {
        // The flag keeps a second touch of the blade from adding another body and starting another
        // routine.
        if (_isCutted || other.Object().Name() != "main_katana") return;
        _isCutted = true;
        _fire->SetParent({});
        const auto body = _fire->Add<Rigidbody>();
        body->SetGravityScale(FLAME_GRAVITY);
        body->SetInterpolated(true);
        // The force turns with the flame: {0, 3} on a flame at 90 degrees pushes along {-3, 0}.
        body->AddImpulse(Rotated(_cutForce, _fire->Angle()));
        Start(CreateUdon());
    }

private:
    static constexpr float FLAME_GRAVITY = 3;

    Routine CreateUdon() {
        co_await FixedStepWait::Wait(_waitTime);
        ShowCopyAt(_smokeTemplate, _fire->Position());
        ShowAt(_udonSpawn->Object(), _fire->Position());
        // Destroyed last, because both effects above take their place from it.
        Destroy(_fire);
    }

    Ref<SceneObject> _fire;
    Vec2 _cutForce{0, 3};
    float _waitTime = 1;
    Ref<SceneObject> _smokeTemplate;
    Ref<UdonSpawn> _udonSpawn;
    bool _isCutted = false;
};
REGISTER_COMPONENT(Candle);

}  // namespace vermel
