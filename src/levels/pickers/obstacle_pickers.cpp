#include "engine/core/component.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Shows one of three obstacles: one of the first two on the first visit, the third on the second, and then any.
class InvisbleObstacleController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("obstacles", Obstacles); }

    void OnStarted() override {
        const int visits = Prefs::GetInt(VISITS_KEY);
        Obstacles.at(visits == 1 ? 2 : Random::Range(0, visits == 0 ? 2 : 3))->SetActive(true);
        if (visits == 0 || visits == 1) Prefs::SetInt(VISITS_KEY, visits + 1);
    }

private:
    static constexpr std::string_view VISITS_KEY = "Stage204";

    std::vector<Ref<SceneObject>> Obstacles;
};
REGISTER_COMPONENT(InvisbleObstacleController);

/// Shows one of its obstacles, and a second or two later switches a spawner on.
class SlideObstacleController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSpawn", UdonSpawn);
        settings.Require("obstacle", _obstacle);
    }

    void OnStarted() override {
        Random::Pick(_obstacle)->SetActive(true);
        Sequence(*this).Wait(Random::Range(1.f, 2.f)).Call([this] { UdonSpawn->SetActive(true); });
    }

private:
    Ref<SceneObject> UdonSpawn;
    std::vector<Ref<SceneObject>> _obstacle;
};
REGISTER_COMPONENT(SlideObstacleController);

/// Switches a spawner on when anything strikes it.
class SlideObstacle : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("undonSpawn", UndonSpawn); }
    void OnContactEnter(const Contact&) override { UndonSpawn->SetActive(true); }

private:
    Ref<SceneObject> UndonSpawn;
};
REGISTER_COMPONENT(SlideObstacle);

/// Shows one of its first three goals.
class EmptyCylinderController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("goal", Goal); }
    void OnStarted() override { Goal.at(Random::Range(0, 3))->SetActive(true); }

private:
    std::vector<Ref<SceneObject>> Goal;
};
REGISTER_COMPONENT(EmptyCylinderController);

}  // namespace vermel
