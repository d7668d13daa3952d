/*
 * Clones a hidden template every 7 s and removes each clone after 20 s. So at most three schools
 * exist at once: those of 0, 7 and 14 s, before the first goes at 20 s. When the game ends,
 * position and rotation tweens are made to follow the time scale.
 */
#include "engine/tween/tween_components.h"
#include "play/game_manager.h"

namespace vermel {

/// Sends one school of fish after another across the level, each fish at a pace of its own.
class StageFishGroup : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("fishGroup", fishGroup); }

    void OnEnabled() override { GameManager::Instance()->OnGameEnd.Add(this, &StageFishGroup::OnGameEnd); }
    void OnStarted() override { Start(SendSchools()); }

    Ref<SceneObject> fishGroup;

private:
    static constexpr float INTERVAL = 7;
    static constexpr float LIFETIME = 20;

    Routine SendSchools() {
        fishGroup->SetActive(false);
        for (;;) {
            const auto school = InstantiateAt(fishGroup, fishGroup->Position());
            school->SetAngle(0);
            school->SetActive(true);
            // No duration exceeds LIFETIME, so a school isn't removed before that time is up.
            for (const auto& swim : school->GetAllInChildren<PositionTween>())
                swim->duration = Random::Range(15.f, LIFETIME);
            // Captured by value, since the local is gone when the timer fires.
            After(LIFETIME, [school] { Destroy(school); });
            co_await Seconds(INTERVAL);
        }
    }

    void OnGameEnd(bool) {
        for (const auto& tween : FindAll<PositionTween>()) tween->ignoreTimeScale = false;
        for (const auto& tween : FindAll<RotationTween>()) tween->ignoreTimeScale = false;
    }
};
REGISTER_COMPONENT(StageFishGroup);

}  // namespace vermel
