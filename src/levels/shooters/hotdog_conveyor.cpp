#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gimmicks/carriers/hot_dog.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// A shooter whose `Shot` gives the strand that it fired.
class UdonShooterStage157 : public UdonShooter {
public:
    Ref<SceneObject> Shot() { return CreateUdon(); }
};
REGISTER_COMPONENT(UdonShooterStage157);

/// Carries two buns leftward, round and round, under a box that drops a strand on each.
class HotdogConveyor : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("box", _box);
        settings.Require("hotdogs", _hotdogs);
        settings.Require("shooter", _shooter);
        settings.Add("timeRest", _timeRest);
    }

    void OnStarted() override {
        Fire(*_shooter);
        _hotdogs.at(0)->SetPosition({UNDER_BOX_X, _hotdogs.at(0)->Position().y});
        _hotdogs.at(1)->SetPosition({ENTRY_X, _hotdogs.at(1)->Position().y});
    }

protected:
    /// Counts a step. True once, when four periods and some seconds more have passed.
    bool ReachesEnd(float extraSeconds) {
        if (_isEnd) return false;
        _currentEndTime += Time::FixedStep();
        return _isEnd = _currentEndTime > 4 * _timeRest + extraSeconds;
    }

    void Convey() {
        for (const auto& bun : _hotdogs) {
            const auto body = bun->Get<Rigidbody>();
            if (body->Position().x >= EXIT_X) {
                body->MovePosition(body->Position() - Vec2(SPACING / _timeRest * Time::FixedStep(), 0));
                continue;
            }
            bun->Get<HotDog>()->DeleteUdon();
            // Put there, since a move would sweep through whatever is on the belt.
            bun->SetPosition({ENTRY_X, body->Position().y});
            OnBunReturned(*bun);
        }
        if ((_currentTime += Time::FixedStep()) <= _timeRest / 2) return;
        _currentTime = 0;
        if (std::exchange(_isMoving, !_isMoving)) Fire(*_shooter);
    }

    void Fire(UdonShooter& shooter) {
        Sequence(*this).Add(Tween::ScaleTo(*_box, Vec2(1.1f, 0.9f), 0.15f)).Add(Tween::ScaleTo(*_box, 1.f, 0.15f));
        shooter.Shot();
    }

    virtual void OnBunReturned(SceneObject&) {}

    std::vector<Ref<SceneObject>> _hotdogs;
    bool _isEnd = false;

private:
    static constexpr float UNDER_BOX_X = 2.35f;
    static constexpr float SPACING = 8;
    static constexpr float ENTRY_X = UNDER_BOX_X + SPACING;
    static constexpr float EXIT_X = UNDER_BOX_X - SPACING;

    Ref<SceneObject> _box;
    Ref<UdonShooter> _shooter;
    float _timeRest = 3;  // The period.
    float _currentTime = 0;
    float _currentEndTime = 0;
    bool _isMoving = false;
};

/// The conveyor at whose end a second shooter fires once, between two buns.
class Stage157 : public HotdogConveyor {
public:
    void Describe(Settings& settings) override {
        HotdogConveyor::Describe(settings);
        settings.Require("shooter2", _shooter2);
    }

    void OnPhysicsStep() override {
        if (ReachesEnd(2.5f)) Fire(*_shooter2);
        Convey();
    }

private:
    Ref<UdonShooter> _shooter2;
};
REGISTER_COMPONENT(Stage157);

/// The conveyor that stops at its end, and tips the strand off the left bun.
class Stage158 : public HotdogConveyor {
public:
    void OnPhysicsStep() override {
        if (ReachesEnd(2)) _hotdogs[_currentLeftIdx]->Get<HotDog>()->Rotate();
        if (!_isEnd) Convey();
    }

private:
    void OnBunReturned(SceneObject& bun) override {
        const auto show = [&bun](bool isShown) {
            for (const auto& picture : bun.GetAllInChildren<SpriteRenderer>()) picture->SetEnabled(isShown);
        };
        Tween::KillAll(bun);
        show(false);
        Sequence(bun).Wait(0.1f).Call([show] { show(true); });
        bun.SetAngle(0);
        _currentLeftIdx = 1 - _currentLeftIdx;
    }

    std::size_t _currentLeftIdx = 0;
};
REGISTER_COMPONENT(Stage158);

}  // namespace vermel
