/*
 * Holds a bomb attack and a switch that work independently. The attack hides its pattern bomb,
 * marks and strand spawner, then one routine flashes a mark, lobs a salvo from that side and
 * repeats, showing the spawner at the end. The switch remembers where it and its bar began, and
 * moves the bar as the cup comes and goes.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Salvos of bombs lobbed in from one side or the other, each after a warning. The strand comes after the last.
class StageDestroyBomb : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("warningMarkLeft", _warningMarkLeft);
        settings.Require("warningMarkRight", _warningMarkRight);
        settings.Require("spawnPointLeft", _spawnPointLeft);
        settings.Require("spawnPointRight", _spawnPointRight);
        settings.Require("bombPrefaps", _bombPrefaps);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnStarted() override {
        for (const auto& object : {_bombPrefaps, _warningMarkLeft, _warningMarkRight, _udonSpawn})
            object->SetActive(false);
        Start(StartStage());
    }

private:
    static constexpr int WARNING_TOGGLES = 5;

    Routine StartStage() {
        co_await Seconds(1);
        for (int waves = Random::Range(3, 5); waves > 0; --waves) {
            // Drawn once a wave, so the mark and all the bombs of the salvo share a side.
            const bool isLeft = Random::Coin();
            const auto warning = isLeft ? _warningMarkLeft : _warningMarkRight;
            for (int i = 0; i < WARNING_TOGGLES; ++i) {
                // The mark starts hidden, so five toggles show it three times and leave it on.
                // That is why it is switched off after the loop.
                warning->SetActive(!warning->IsActiveSelf());
                co_await Seconds(0.2f);
            }
            warning->SetActive(false);
            co_await Seconds(0.25f);

            for (int bombs = Random::Range(6, 9); bombs > 0; --bombs) {
                Lob((isLeft ? _spawnPointLeft : _spawnPointRight)->Position());
                co_await Seconds(Random::Range(0.25f, 0.5f));
            }
            co_await Seconds(1.5f);
        }
        _udonSpawn->SetActive(true);
    }

    void Lob(Vec2 from) {
        const auto bomb = ShowCopyAt(_bombPrefaps, from + Vec2(0, Random::Range(0.f, 0.75f)))->Get<Rigidbody>();
        // A point on the vertical line x = 0, so bombs from either side fly inwards.
        const Vec2 aim(0, Random::Range(5, 10));
        // Normalizing makes the strength independent of the distance. From (-3, 4) to an aim of
        // (0, 8) the direction is (0.6, 0.8), and a strength of 1500 gives (900, 1200).
        bomb->AddForce(Normalized(aim - from) * float(Random::Range(1200, 2000)));
        const float torque = float(Random::Range(150, 500));
        bomb->AddTorque(Random::Range(0, 100) <= 50 ? -torque : torque);
    }

    Ref<SceneObject> _warningMarkLeft;
    Ref<SceneObject> _warningMarkRight;
    Ref<SceneObject> _spawnPointLeft;
    Ref<SceneObject> _spawnPointRight;
    Ref<SceneObject> _bombPrefaps;
    Ref<SceneObject> _udonSpawn;
};
REGISTER_COMPONENT(StageDestroyBomb);

/// Keeps a bar lowered for as long as the cup presses it.
class SwitchStageDestroyBomb : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("barWillActive", _barWillActive); }

    void OnStarted() override {
        // The bar is kept in local space and the switch in world space, to match the tweens that
        // bring them back.
        _startupBarPos = _barWillActive->LocalPosition();
        _startupSwitchPos = Object().Position();
    }

    void OnContactEnter(const Contact& contact) override {
        // Measured from the starting height and not the present one, so repeated presses do not
        // add up: a bar that began at 2 goes to -5 each time.
        if (IsCup(contact)) Tween::LocalMoveYTo(*_barWillActive, _startupBarPos.y - BAR_DROP, MOVE_SECONDS);
    }

    void OnContactExit(const Contact& contact) override {
        if (!IsCup(contact)) return;
        Tween::LocalMoveTo(*_barWillActive, _startupBarPos, MOVE_SECONDS);
        // The switch goes back to its own starting place too, along with the bar.
        Tween::MoveTo(Object(), _startupSwitchPos, MOVE_SECONDS);
    }

private:
    static constexpr float BAR_DROP = 7;
    static constexpr float MOVE_SECONDS = 0.2f;

    static bool IsCup(const Contact& contact) { return contact.other.Object().HasTag(TagName::CYLINDER); }

    Ref<SceneObject> _barWillActive;
    Vec2 _startupBarPos;
    Vec2 _startupSwitchPos;
};
REGISTER_COMPONENT(SwitchStageDestroyBomb);

}  // namespace vermel
