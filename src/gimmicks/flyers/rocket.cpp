/*
 * Runs the whole flight as one routine on physics steps: a random delay, a shake on the spot, then
 * one leg to each point of the path. After each leg, the index of the point reached decides which
 * parts are shed and whether the spawner is let go. Until then they hang on the rocket and are
 * carried by its pose.
 */
#include "common/fixed_step_wait.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/delayed/shudder.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A rocket of several stages. It flies along a path, sheds them on the way, and late in its flight lets go of the
/// strand spawner that it carries.
class Rocket : public Component {
public:
    void Describe(Settings& settings) override {
        settings.AddRange("minDelay", _minDelay, "maxDelay", _maxDelay);
        settings.Require("part1Body", _part1Body);
        settings.Require("part2LeftBody", _part2LeftBody);
        settings.Require("part2RightBody", _part2RightBody);
        settings.Require("part3Body", _part3Body);
        settings.Require("part4Left", _part4Left);
        settings.Require("part4Right", _part4Right);
        settings.Require("udonSpawn", _udonSpawn);
        settings.Require("path", _path);
    }

    void OnCreated() override {
        // Static bodies ignore gravity and forces, so the parts keep their places on the rocket
        // until Shed() frees them.
        for (const auto& part : {_part1Body, _part2LeftBody, _part2RightBody, _part3Body, _part4Left, _part4Right})
            part->SetType(BodyType::Static);
        _udonSpawn->Object().SetActive(false);
    }

    void OnStarted() override { Start(Fly()); }

private:
    static constexpr float SHAKE = 0.05f;
    static constexpr int STEPS_A_LEG = 60;
    // Points of the path.
    static constexpr int SHED_BOOSTERS = 6;
    static constexpr int SHED_STAGE = 9;
    static constexpr int SHED_FAIRING = 17;
    static constexpr int FIRST_RELEASE = 18;
    static constexpr int LAST_RELEASE = 20;

    Routine Fly() {
        co_await FixedStepWait::Wait(Random::Range(_minDelay, _maxDelay));
        co_await Shake();
        // The release can fall on index 20, so a path needs at least 21 points to be sure of
        // reaching it.
        _udonIndex = Random::Range(FIRST_RELEASE, LAST_RELEASE + 1);
        for (int i = 0; i < std::ssize(_path); ++i) {
            co_await Move(_path[i]->Position(), _path[i]->Angle());
            CheckToRemovePart(i);
            CheckToCreateUdon(i);
        }
    }

    Routine Shake() {
        const Vec2 rest = Object().Position();
        for (float offset = SHAKE; offset != 0;) {
            offset = Shudder(Object(), rest, offset);
            co_await PhysicsStep();
        }
    }

    Routine Move(Vec2 position, float angle) {
        const Vec2 from = Object().Position();
        const float fromAngle = Object().Angle();
        // Starts at 1 so that the last step has t = 60 / 60 and lands on the point exactly; step
        // 30 is halfway. Every leg takes 60 steps, so a longer one is flown faster.
        for (int step = 1; step <= STEPS_A_LEG; ++step) {
            const float t = float(step) / STEPS_A_LEG;
            Object().SetPose(Lerp(from, position, t), fromAngle + DeltaAngle(fromAngle, angle) * t);
            co_await PhysicsStep();
        }
    }

    void CheckToRemovePart(int index) {
        if (index == SHED_BOOSTERS) Shed({_part4Left, _part4Right});
        if (index == SHED_STAGE) Shed({_part3Body});
        if (index == SHED_FAIRING) Shed({_part2LeftBody, _part2RightBody});
    }

    static void Shed(std::initializer_list<Ref<Rigidbody>> parts) {
        for (const auto& part : parts) {
            // Detached from the rocket first, so the part moves by itself and no longer follows
            // the poses set in Move().
            part->Object().SetParent({});
            part->SetType(BodyType::Dynamic);
        }
    }

    void CheckToCreateUdon(int index) {
        if (index != _udonIndex) return;
        // Detached before it wakes, so the spawner does its work where it was let go and does not
        // fly on with the rocket.
        _udonSpawn->Object().SetParent({});
        _udonSpawn->Object().SetActive(true);
    }

    float _minDelay = 0;
    float _maxDelay = 0;
    Ref<Rigidbody> _part1Body;
    Ref<Rigidbody> _part2LeftBody;
    Ref<Rigidbody> _part2RightBody;
    Ref<Rigidbody> _part3Body;
    Ref<Rigidbody> _part4Left;
    Ref<Rigidbody> _part4Right;
    Ref<UdonSpawn> _udonSpawn;
    std::vector<Ref<SceneObject>> _path;
    int _udonIndex = 0;
};
REGISTER_COMPONENT(Rocket);

}  // namespace vermel
