#include "engine/core/time.h"
#include "engine/tween/tween_components.h"
#include "play/game_manager.h"
#include "play/strand/udon.h"

namespace vermel {

/// A darkness that falls after a delay and lifts when a strand reaches its trigger.
class DarkBack : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("startDelay", _startDelay); }
    void OnCreated() override { AlphaTween::Begin(Object(), 0, 0); }

    void OnFrame() override {
        const auto game = GameManager::Instance();
        if (_startDelay <= 0 || !game || !game->IsPlayingGame()) return;
        if ((_startDelay -= Time::Delta()) <= 0) AlphaTween::Begin(Object(), FADE_TIME, 1);
    }

    void OnTriggerEnter(Collider& other) override {
        if (Udon::Of(other) && !std::exchange(_isEntered, true)) AlphaTween::Begin(Object(), FADE_TIME, 0);
    }

private:
    static constexpr float FADE_TIME = 0.5f;

    float _startDelay = 0;
    bool _isEntered = false;
};
REGISTER_COMPONENT(DarkBack);

/// Sends a prop along its tween when the first strand comes near.
class AvoidCat : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("tweenPosition", _tweenPosition); }
    void OnCreated() override { _tweenPosition->SetEnabled(false); }

    void OnTriggerEnter(Collider& other) override {
        if (Udon::Of(other) && !std::exchange(_isMoved, true)) _tweenPosition->Replay();
    }

private:
    Ref<PositionTween> _tweenPosition;
    bool _isMoved = false;
};
REGISTER_COMPONENT(AvoidCat);

/// Dodges along its own tween, once, and only for a real strand.
class AvoidWater : public Component {
public:
    void OnCreated() override {
        _tween = Get<PositionTween>();
        _tween->SetEnabled(false);
        _tween->OnFinished.Add(this, &AvoidWater::Retire);
    }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = Udon::Of(other);
        if (strand && !strand->IsFake() && !_tween->IsEnabled()) _tween->Replay();
    }

private:
    void Retire() { DestroyNow(Ref<Component>(this)); }

    Ref<PositionTween> _tween;
};
REGISTER_COMPONENT(AvoidWater);

/// Notes the first strand to enter its trigger. No sound is tied to that.
class PlayCollisionSE : public Component {
public:
    void OnTriggerEnter(Collider& other) override { _canPlaySE = _canPlaySE && !Udon::Of(other); }

private:
    bool _canPlaySE = true;
};
REGISTER_COMPONENT(PlayCollisionSE);

}  // namespace vermel
