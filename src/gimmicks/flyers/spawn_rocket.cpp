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
        Start(Launch());
    }

    void CountKill(Vec2 place) {
        if (++DestroyShipCount == ReleaseUdonIndex) ShowAt(UdonSpawnObj->Object(), place);
    }

private:
    static constexpr float FIRST_WAIT = 4;

    Routine Launch();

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

    void OnPhysicsStep() override {
        const auto body = Get<Rigidbody>();
        body->MovePosition(body->Position() + Vec2(0, CLIMB * Clamp01(_speed * Time::FixedStep())));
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
};

Routine SpawnRocket::Launch() {
    co_await Seconds(FIRST_WAIT);
    for (;;) {
        const Vec2 from = Object().Position() + Vec2(Random::Range(-_rangeRandom, _rangeRandom), 0);
        ShowCopyAt(_rocketTemplate->Object(), from, Object())->Get<RocketController>()->SpawnRocket = this;
        co_await Seconds(Random::Range(0.8f, 1.5f));
    }
}

REGISTER_COMPONENT(SpawnRocket);
REGISTER_COMPONENT(RocketController);

}  // namespace vermel
