/*
 * Runs two clocks that meet in _isTurnOn: a routine toggles the light, and the physics step counts
 * down to the drop. The drop needs both an expired countdown and the light off. Once it has
 * happened, the routine ends at its next turn and the light stays off.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Flicks the light on and off, and after a random time drops the held strand while it is off.
class Stage111 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("lightSwitch", _lightSwitch);
        settings.Require("darkBack", _darkBack);
        settings.Require("udon", _udon);
    }

    void OnStarted() override {
        _timeRandom = Random::Range(6.f, 13.f);
        Start(TurnSwitch());
    }

    void OnPhysicsStep() override {
        if (_udonWasFall) return;
        _timeRandom -= Time::FixedStep();
        if (_timeRandom >= 0 || _isTurnOn) return;
        _udonWasFall = true;
        SetBodyTypes(_udon->Object(), BodyType::Dynamic);
    }

private:
    static constexpr float PULL_SECONDS = 0.3f;
    static constexpr float FADE_SECONDS = 0.3f;

    Routine TurnSwitch() {
        for (;;) {
            co_await Seconds(Random::Range(1.3f, 1.6f));
            if (_udonWasFall) co_return;
            _isTurnOn = !_isTurnOn;
            // The pull takes 0.6 s and the shortest wait is 1.3 s, so the switch is back at rest
            // when this is read.
            const float restY = _lightSwitch->LocalPosition().y;
            Sequence(*this)
                .Add(Tween::LocalMoveYTo(*_lightSwitch, restY - 1, PULL_SECONDS).With(Ease::InBack))
                .Add(Tween::LocalMoveYTo(*_lightSwitch, restY, PULL_SECONDS).With(Ease::InBack))
                .Call([this] { AlphaTween::Begin(_darkBack->Object(), FADE_SECONDS, _isTurnOn ? 0 : 1); });
            // A countdown that ran out under light gets 0.35 to 0.6 s more, so the strand doesn't
            // drop on the very step after the toggle. No wait lies between the toggle and this
            // line, so the physics step can't get in first.
            if (!_isTurnOn && _timeRandom < 0) _timeRandom = Random::Range(0.35f, 0.6f);
        }
    }

    Ref<SceneObject> _lightSwitch;
    Ref<SpriteRenderer> _darkBack;
    Ref<Udon> _udon;

    bool _isTurnOn = true;
    bool _udonWasFall = false;
    float _timeRandom = 0;  // Seconds until the strand may drop.
};
REGISTER_COMPONENT(Stage111);

}  // namespace vermel
