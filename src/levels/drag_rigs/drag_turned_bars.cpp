#include "common/fall_through_catcher.h"
#include "engine/physics/collider.h"
#include "play/game_manager.h"

namespace vermel {
namespace {

/// Turns a bar with every sideways drag, anticlockwise for one to the right.
void TurnWithDrags(const Component& owner, Ref<SceneObject> bar, float degreesPerPixel) {
    FallThroughCatcher::Instance()->onDrag.Add(
        &owner, [=](Vec2 delta) { bar->SetAngle(bar->Angle() + degreesPerPixel * delta.x); });
}

}  // namespace

/// The drag also turns a shield. A strand that gets past it into this object's trigger loses the level.
class StageKeepUdonSafe : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("protectBar", _protectBar);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override { TurnWithDrags(*this, _protectBar, 0.4f); }

    void OnTriggerEnter(Collider& other) override {
        SceneObject& tip = other.Object();
        if (!tip.NameContains("Tip")) return;
        InstantiateAt(_smoke, tip.Position())->SetActive(true);
        tip.Parent()->SetActive(false);
        GameManager::Instance()->GameEnd(false);
    }

private:
    Ref<SceneObject> _protectBar;
    Ref<SceneObject> _smoke;
};
REGISTER_COMPONENT(StageKeepUdonSafe);

/// The drag also turns a bar, and the strand comes a random time after the first drag.
class StageFakeUdonRotate : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("bar", _bar);
        settings.Require("udonSpawn", _udonSpawn);
        settings.AddRange("fromtTime", _fromtTime, "toTime", _toTime);
    }

    void OnStarted() override {
        _currentTime = Random::Range(_fromtTime, _toTime);
        _udonSpawn->SetActive(false);
        TurnWithDrags(*this, _bar, 0.8f);
        FallThroughCatcher::Instance()->onDrag.Add(this, [this](Vec2) { _shouldSpawnUdon = true; });
    }

    void OnPhysicsStep() override {
        if (_shouldSpawnUdon && (_currentTime -= Time::FixedStep()) < 0) _udonSpawn->SetActive(true);
    }

private:
    Ref<SceneObject> _bar;
    Ref<SceneObject> _udonSpawn;
    float _fromtTime = 0;
    float _toTime = 0;
    float _currentTime = 0;
    bool _shouldSpawnUdon = false;
};
REGISTER_COMPONENT(StageFakeUdonRotate);

}  // namespace vermel
