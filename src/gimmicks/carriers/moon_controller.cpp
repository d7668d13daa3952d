/*
 * Turns the moon by 60 degrees a second, a full circle in six seconds, but only in frames where
 * the spawner has a balloon body.
 */
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// A moon that turns clockwise once a strand hangs from it.
class MoonController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawn", _udonSpawn);
        settings.Require("moonTransform", _moonTransform);
    }

    void OnFrame() override {
        const auto ballon = _udonSpawn->BallonBody();
        if (!ballon) return;
        Object().Turn(DEGREES_A_SECOND * Time::Delta());
        // Read after the turn, so a _moonTransform that hangs under the moon gives this frame's
        // place and not the last one's.
        ballon->MovePosition(_moonTransform->Position());
    }

private:
    static constexpr float DEGREES_A_SECOND = -60;

    Ref<FixingUdonSpwan> _udonSpawn;
    Ref<SceneObject> _moonTransform;
};
REGISTER_COMPONENT(MoonController);

}  // namespace vermel
