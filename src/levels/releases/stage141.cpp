/*
 * Plays one timed sequence from OnStarted: a random pause, the leap, the cracked screen, and the
 * strand's release. The strand's bodies stay kinematic until the last step, so physics does not
 * pull at them while the container flies and grows.
 */
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Something leaps out of the distance with the strand, cracks the screen and loses hold of it.
class Stage141 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonContainer", _udonContainer);
        settings.Require("udon", _udon);
        settings.Require("splash", _splash);
    }

    void OnStarted() override {
        SetBodyTypes(_udon->Object(), BodyType::Kinematic);
        // The tilt falls in one of two separate ranges, so angles between 20 and 120 degrees do
        // not occur.
        _udonContainer->SetLocalAngle(Random::Coin() ? Random::Range(-60.f, 20.f) : Random::Range(120.f, 180.f));
        Sequence(*this)
            .Wait(Random::Range(1.f, 1.5f))
            .Call([this] { Leap(); })
            .Add(Tween::ScaleTo(*_udonContainer, 1, LEAP_SECONDS).With(Ease::InQuad))
            .Call([this] { PlayBrokenScreenEffect(); })
            .Wait(0.005f)
            .Call([this] { SetBodyTypes(_udon->Object(), BodyType::Dynamic); });
    }

private:
    static constexpr float LEAP_SECONDS = 0.5f;

    void Leap() {
        _udonContainer->SetActive(true);
        // This jump runs beside the sequence, not in it. It shares its length and easing with the
        // scaling that follows Leap, so the container lands just as it reaches full size.
        Tween::JumpTo(*_udonContainer, {Random::Range(-2.25f, 2.f), 3}, 0.5f, 1, LEAP_SECONDS).With(Ease::InQuad);
    }

    void PlayBrokenScreenEffect() {
        _splash->SetActive(true);
        AlphaTween::Begin(*_splash, 0.1f, 0.8f);
        // The crack has 0.1 seconds to appear and stays until 0.2, when its fade of 0.3 seconds
        // begins. It is gone half a second after the impact.
        After(0.2f, [this] { AlphaTween::Begin(*_splash, 0.3f, 0); });
    }

    Ref<SceneObject> _udonContainer;
    Ref<Udon> _udon;
    Ref<SceneObject> _splash;
};
REGISTER_COMPONENT(Stage141);

}  // namespace vermel
