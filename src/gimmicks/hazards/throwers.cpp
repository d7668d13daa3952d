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

    void OnStarted() override {
        _currentCount = Random::Range(_minCount, _maxCount);
        _volley = Start(Volley());
    }

    void StopSpawn() {
        _currentCount = STOPPED;
        Stop(_volley);
    }

protected:
    /// One throw, after a wait.
    Routine Throw() {
        co_await Seconds(Random::Range(SHORTEST_WAIT, LONGEST_WAIT));
        --_currentCount;
        const Vec2 from = Object().Position() + Vec2(Random::Range(-_rangeRandom, _rangeRandom), 0);
        ShowCopyAt(_template, from, Object())->Get<Rigidbody>()->AddForce(_forceValue);
    }

    /// One throw, under the thrower's own name.
    virtual Routine SpawnOne() = 0;

    Ref<SceneObject> _template;
    int _minCount = 0;
    int _maxCount = 0;
    int _currentCount = 0;  // Throws left after the next one.

private:
    static constexpr float SHORTEST_WAIT = 0.7f;
    static constexpr float LONGEST_WAIT = 1.5f;
    static constexpr int STOPPED = 999;  // So high that a stopped volley never counts as done.

    /// Throws until the count has gone below 0, then shows the strand spawner.
    Routine Volley() {
        do co_await SpawnOne();
        while (_currentCount >= 0);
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

    /// Throws one knife.
    Routine SpawnAKnife() { return Throw(); }

private:
    Routine SpawnOne() override { return SpawnAKnife(); }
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

    /// Throws one bomb.
    Routine SpawnABomb() { return Throw(); }

private:
    Routine SpawnOne() override { return SpawnABomb(); }
};
REGISTER_COMPONENT(SpawnBomb);

}  // namespace vermel
