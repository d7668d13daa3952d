/*
 * Breaks the drum up without destroying its own object: DestroySelf() drops the pause handlers,
 * the rotation and the body, then SetPop() strips the pieces of their colliders and sends them
 * off. A missing Rigidbody marks a drum that is already broken, so a second call does nothing.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_components.h"
#include "play/game_manager.h"
#include "play/pieces/delay_destroy.h"
#include "play/pieces/rotating_body.h"

namespace vermel {

/// A turning drum with tanuki on it, which flies apart when its lifetime is over.
class Pulley : public DelayDestroy {
public:
    void Describe(Settings& settings) override {
        DelayDestroy::Describe(settings);
        settings.Require("tanukis", _tanukis);
    }

    void DestroySelf() override {
        if (!Get<Rigidbody>()) return;
        if (const auto game = GameManager::Instance()) {
            game->OnPause.Remove(this);
            game->OnResume.Remove(this);
        }
        DestroyNow(Get<RotatingBody>());
        DestroyNow(Get<Rigidbody>());
        for (const auto& piece : Object().Children())
            if (piece != _tanukis) SetPop(*piece, false);
        for (const auto& tanuki : _tanukis->Children()) SetPop(*tanuki, true);
    }

    static void SetPop(SceneObject& target, bool isTanuki) {
        for (const auto& collider : target.GetAll<Collider>()) DestroyNow(collider);
        // The heading is not normalised, so outer pieces fly farther in the same time. At local
        // (1, 0) with up (0, 1), a piece heads for (40, 40) and a tanuki for (40, -40).
        const Vec2 heading = target.LocalPosition() + (isTanuki ? -target.Up() : target.Up());
        PositionTween::Begin(target, FLIGHT_SECONDS, heading * FLIGHT_REACH);
    }

private:
    static constexpr float FLIGHT_SECONDS = 10;
    static constexpr float FLIGHT_REACH = 40;

    Ref<SceneObject> _tanukis;
};
REGISTER_COMPONENT(Pulley);

}  // namespace vermel
