#include "common/show_at.h"
#include "gimmicks/hazards/broken_pipe.h"

namespace vermel {

/// Throws hazards from random points of its line, one more than the number it draws, and with the last of them shows
/// the level's strand spawner.
class HazardThrower : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("rangeRandom", _rangeRandom);
        settings.Add("forceValue", _forceValue);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnStarted() override { _volley = Start(Volley(Random::Range(_minCount, _maxCount))); }
    void StopSpawn() { Stop(_volley); }

protected:
    Ref<SceneObject> _template;
    int _minCount = 0;
    int _maxCount = 0;

private:
    static constexpr float SHORTEST_WAIT = 0.7f;
    static constexpr float LONGEST_WAIT = 1.5f;

    Routine Volley(int count) {
        do {
            co_await Seconds(Random::Range(SHORTEST_WAIT, LONGEST_WAIT));
            const Vec2 from = Object().Position() + Vec2(Random::Range(-_rangeRandom, _rangeRandom), 0);
            ShowCopyAt(_template, from, Object())->Get<Rigidbody>()->AddForce(_forceValue);
        } while (--count >= 0);
        _udonSpawn->SetActive(true);
    }

    float _rangeRandom = 0;
    Vec2 _forceValue;
    Ref<SceneObject> _udonSpawn;
    RoutineId _volley = 0;
};

/// The thrower of knives. It gives up when the cup breaks.
class SpawnKnife : public HazardThrower, public StoppedByCupBreak {
public:
    void Describe(Settings& settings) override {
        HazardThrower::Describe(settings);
        settings.Require("knifeTemplate", _template);
        settings.AddRange("minKnife", _minCount, "maxKnife", _maxCount);
    }

    Kind CupBreakKind() const override { return Kind::KnifeThrower; }
    void OnCupBreak() override { StopSpawn(); }
};
REGISTER_COMPONENT(SpawnKnife);

/// The thrower of bombs.
class SpawnBomb : public HazardThrower {
public:
    void Describe(Settings& settings) override {
        HazardThrower::Describe(settings);
        settings.Require("bombTemplate", _template);
        settings.AddRange("minBomb", _minCount, "maxBomb", _maxCount);
    }
};
REGISTER_COMPONENT(SpawnBomb);

}  // namespace vermel
