#include <optional>

#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

class RocketController;

/// Launches rockets upward without end. One of their kills, drawn at the start, leaves the level's strand behind.
class SpawnRocket : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawnObj", UdonSpawnObj);
        settings.Require("rocketTemplate", _rocketTemplate);
        settings.Add("rangeRandom", _rangeRandom);
    }

    void OnStarted() override {
        ReleaseUdonIndex = Random::Range(4, 7);
        Start(SpawnARocket(true));
    }

    void CountKill(Vec2 place) {
        if (++DestroyShipCount == ReleaseUdonIndex) ShowAt(UdonSpawnObj->Object(), place);
    }

private:
    static constexpr float FIRST_WAIT = 4;

    /// Waits, launches one rocket and hands over to the next launch.
    Routine SpawnARocket(bool isFirst);

    Ref<UdonSpawn> UdonSpawnObj;
    Ref<RocketController> _rocketTemplate;
    float _rangeRandom = 0;
    int DestroyShipCount = 0;
    int ReleaseUdonIndex = 0;
};

/// A launched rocket: it climbs until it downs a fighter or is far above the screen.
class RocketController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("smokeTemplate", _smokeTemplate);
        settings.Add("speed", _speed);
    }

    // A frame without a step must not lose its climb: the next step takes only the last move asked of it.
    void OnPhysicsStep() override { _climbTo.reset(); }

    void OnFrame() override {
        const auto body = Get<Rigidbody>();
        _climbTo = _climbTo.value_or(body->Position()) + Vec2(0, CLIMB * Clamp01(_speed * Time::Delta()));
        body->MovePosition(*_climbTo);
        if (body->Position().y >= CEILING) Object().SetActive(false);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Fighter")) return;
        ShowCopyAt(_smokeTemplate, Object().Position());
        other.Object().SetActive(false);
        Object().SetActive(false);
        if (SpawnRocket) SpawnRocket->CountKill(Object().Position());
    }

    Ref<vermel::SpawnRocket> SpawnRocket;

private:
    static constexpr float CLIMB = 15;  // Units a second, at a speed of 1.
    static constexpr float CEILING = 12;

    Ref<SceneObject> _smokeTemplate;
    float _speed = 0.5f;
    std::optional<Vec2> _climbTo;  // Where the next step takes the body.
};

Routine SpawnRocket::SpawnARocket(bool isFirst) {
    co_await Seconds(isFirst ? FIRST_WAIT : Random::Range(0.8f, 1.5f));
    const Vec2 from = Object().Position() + Vec2(Random::Range(-_rangeRandom, _rangeRandom), 0);
    ShowCopyAt(_rocketTemplate->Object(), from, Object())->Get<RocketController>()->SpawnRocket = this;
    Start(SpawnARocket(false));
}

REGISTER_COMPONENT(SpawnRocket);
REGISTER_COMPONENT(RocketController);

}  // namespace vermel
