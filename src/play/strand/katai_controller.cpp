/*
 * Works on whatever hangs under the assigned object at the moment, so it needs no notice when a
 * strand appears. Physics steps cap the speed of the bodies there, while frames lock the hinges
 * and remove the springs of the first strand found.
 */
#include "engine/physics/joint.h"
#include "play/strand/udon.h"

namespace vermel {

/// Makes the strand under an object stiff, like an uncooked one, and limits its speed.
class KataiController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("spawnVermelObj", _spawnVermelObj);
        settings.Add("isFreeze", _isFreeze);
    }

    void OnPhysicsStep() override {
        if (!_spawnVermelObj) return;
        // Shortens the velocity but keeps its direction: (300, 400) has length 500 and becomes
        // (120, 160).
        for (const auto& body : _spawnVermelObj->GetAllInChildren<Rigidbody>())
            if (Length(body->Velocity()) > MAX_SPEED) body->SetVelocity(ClampLength(body->Velocity(), MAX_SPEED));
    }

    void OnFrame() override {
        // The freeze flag stops the stiffening alone; the speed cap goes on.
        const auto strand = _spawnVermelObj && !_isFreeze ? _spawnVermelObj->GetInChildren<Udon>() : nullptr;
        if (!strand) return;
        for (const auto& hinge : strand->Object().GetAllInChildren<HingeJoint>()) hinge->SetLimits(0, 0);
        for (const auto& spring : strand->Object().GetAllInChildren<SpringJoint>()) Destroy(spring);
    }

private:
    static constexpr float MAX_SPEED = 200;

    Ref<SceneObject> _spawnVermelObj;
    bool _isFreeze = false;
};
REGISTER_COMPONENT(KataiController);

}  // namespace vermel
