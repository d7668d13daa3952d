#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_components.h"
#include "gimmicks/balloons/drifting_carrier.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A saucer that patrols with a strand in its claws.
class UFO : public DriftingCarrier {
public:
    UFO() : DriftingCarrier(CROSS_CUT_SPEED_RATE) {}

    void Describe(Settings& settings) override {
        settings.Require("ufoPart1", _ufoPart1);
        settings.Require("ufoPart2", _ufoPart2);
    }

    void Init(Ref<SceneObject> udon, Vec2 velocity, float crosscutLine) { Carry(udon, velocity, crosscutLine); }
    // A saucer's picture is not changed as a balloon's is.
    void SetBallonImageOrder(int /*layer*/, int /*order*/) {}
    void HideImage() {}

    /// Opens the claws, and flies on.
    void ActiveUFO() {
        _ufoPart1->SetEnabled(true);
        _ufoPart2->SetEnabled(true);
        Unpin();
    }

private:
    static constexpr float CROSS_CUT_SPEED_RATE = 0.02f;

    Ref<RotationTween> _ufoPart1;
    Ref<RotationTween> _ufoPart2;
};
REGISTER_COMPONENT(UFO);

/// A spawner that hangs its strand under a new saucer.
class UFOUdonSpawn : public UdonSpawn {
public:
    void Describe(Settings& settings) override {
        UdonSpawn::Describe(settings);
        settings.Add("velocity", _velocity);
        settings.Add("crosscutLine", _crosscutLine);
    }

    Ref<SceneObject> CreateUdon() override {
        const auto strand = UdonSpawn::CreateUdon();
        Instantiate("Udon/Prefabs/UFO", Object())->Get<UFO>()->Init(strand, _velocity, _crosscutLine);
        return strand;
    }

private:
    Vec2 _velocity;
    float _crosscutLine = 0;
};
REGISTER_COMPONENT(UFOUdonSpawn);

/// A button that the cup presses to make a saucer let go.
class ActiveButtonController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("ufoSpawn", _ufoSpawn); }

    void OnContactEnter(const Contact& contact) override {
        if (!contact.other.Object().HasTag(TagName::CYLINDER)) return;
        if (const auto ufo = _ufoSpawn->Object().GetInChildren<UFO>()) ufo->ActiveUFO();
    }

private:
    Ref<UFOUdonSpawn> _ufoSpawn;
};
REGISTER_COMPONENT(ActiveButtonController);

}  // namespace vermel
