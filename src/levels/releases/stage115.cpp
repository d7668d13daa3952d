/*
 * Turns two kinematic strands frame by frame after a short random pause, adding to their speed
 * until a random time is up. Then one of them becomes dynamic and the other stays where it
 * stopped. OnStarted draws both times once, and the frame's fade is scheduled from the same
 * numbers as the stop in OnFrame, so the two must change together.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Two strands are the hands of a clock that runs ever faster, until it stops and one of them falls off.
class Stage115 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonMins", _udonMins);
        settings.Require("udonHours", _udonHours);
        settings.Require("frame", _renderer);
    }

    void OnStarted() override {
        SetBodyTypes(_udonMins->Object(), BodyType::Kinematic);
        SetBodyTypes(_udonHours->Object(), BodyType::Kinematic);
        _waitingTime = Random::Range(7.f, 7.15f);
        _waitingForStartTime = Random::Range(1.f, 1.5f);
        // Waits for the sum of both times, as OnFrame counts them one after the other. With 1.2
        // and 7.1 seconds, the fade begins at 8.3, when the hands stop.
        Sequence(*this).Wait(_waitingForStartTime + _waitingTime).Add(Tween::FadeTo(*_renderer, 0, FADE_SECONDS));
    }

    void OnFrame() override {
        if (_isShouldStop) return;
        _currentTime += Time::Delta();
        if (!_isShouldStart) {
            _isShouldStart = _currentTime > _waitingForStartTime;
            // The clock starts again from zero, so that _waitingTime measures the turning alone,
            // without the pause before it.
            if (_isShouldStart) _currentTime = 0;
            return;
        }
        _isShouldStop = _currentTime > _waitingTime;
        if (_isShouldStop) Fall();
        TurnClockwise(_udonMins->Object(), MINUTE_HAND_RATIO * _currentSpeed);
        TurnClockwise(_udonHours->Object(), _currentSpeed);
        // After 7 seconds the hour hand has reached 20 + 40 * 7 = 300 degrees a second, and the
        // minute hand twelve times that, ten full turns a second.
        _currentSpeed += ACCELERATION * Time::Delta();
    }

private:
    static constexpr float MINUTE_HAND_RATIO = 12;
    static constexpr float ACCELERATION = 40;
    static constexpr float FADE_SECONDS = 0.25f;

    static void TurnClockwise(SceneObject& hand, float speed) {
        hand.SetAngle(hand.LocalAngle() - speed * Time::Delta());
    }

    // An odd number picks the hour hand, an even one the minute hand.
    void Fall() { SetBodyTypes((Random::Range(0, 100) % 2 ? _udonHours : _udonMins)->Object(), BodyType::Dynamic); }

    Ref<Udon> _udonMins;
    Ref<Udon> _udonHours;
    Ref<SpriteRenderer> _renderer;
    float _waitingForStartTime = 0;
    float _waitingTime = 0;
    float _currentTime = 0;
    bool _isShouldStart = false;
    bool _isShouldStop = false;
    float _currentSpeed = 20;  // Of the hour hand, in degrees a second.
};
REGISTER_COMPONENT(Stage115);

}  // namespace vermel
