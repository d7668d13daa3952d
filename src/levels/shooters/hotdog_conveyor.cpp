#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gimmicks/carriers/hot_dog.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// The bun machine's own shooter. It shoots as `UdonShooter` does, gives back the strand that it fired, and always
/// opens its muzzle again a tenth of a second after a shot.
class UdonShooterStage157 : public ShooterSteps {
public:
    Ref<SceneObject> Shot() { return CreateUdon(); }

protected:
    void CountDownSpawn() override {
        if (_isNotOwnShot) return;
        if (!_isEndless) return UdonSpawn::CountDownSpawn();
        if (!HasDelayRunOut()) return;
        CreateUdon();
        RedrawDelay();
    }

    float ReactiveSeconds() const override { return 0.1f; }
};
REGISTER_COMPONENT(UdonShooterStage157);

/// Carries two buns leftward, round and round, under a box that drops a strand on each.
template <class Shooter>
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
        _endTime = 4 * _timeRest + _endSeconds;
        _hotdogs.at(0)->SetPosition({UNDER_BOX_X, _hotdogs.at(0)->Position().y});
        _hotdogs.at(1)->SetPosition({ENTRY_X, _hotdogs.at(1)->Position().y});
    }

protected:
    /// `endSeconds`: how long after four periods the line comes to its end.
    explicit HotdogConveyor(float endSeconds) : _endSeconds(endSeconds) {}

    /// Counts a step. True once, at the end.
    bool ReachesEnd() {
        if (_isEnd) return false;
        _currentEndTime += Time::FixedStep();
        return _isEnd = _currentEndTime > _endTime;
    }

    void Convey() {
        for (const auto& bun : _hotdogs) {
            const auto body = bun->Get<Rigidbody>();
            if (body->Position().x >= EXIT_X) {
                body->MovePosition(body->Position() - Vec2(SPACING / _timeRest * Time::FixedStep(), 0));
                continue;
            }
            ReturnBun(*bun);
        }
        if ((_currentTime += Time::FixedStep()) <= _timeRest / 2) return;
        _currentTime = 0;
        if (std::exchange(_isMoving, !_isMoving)) Fire(*_shooter);
    }

    template <class AnyShooter>
    void Fire(AnyShooter& shooter) {
        Sequence(*this).Add(Tween::ScaleTo(*_box, Vec2(1.1f, 0.9f), 0.15f)).Add(Tween::ScaleTo(*_box, 1.f, 0.15f));
        shooter.Shot();
    }

    /// Takes the strand off a bun that has left on the left, and brings the bun back on the right.
    virtual void ReturnBun(SceneObject& bun) {
        bun.Get<HotDog>()->DeleteUdon();
        MoveToEntry(bun);
    }

    static void MoveToEntry(SceneObject& bun) {
        // Put there, since a move would sweep through whatever is on the belt.
        bun.SetPosition({ENTRY_X, bun.Get<Rigidbody>()->Position().y});
    }

    std::vector<Ref<SceneObject>> _hotdogs;
    bool _isEnd = false;

private:
    static constexpr float UNDER_BOX_X = 2.9f;
    static constexpr float SPACING = 8;
    static constexpr float ENTRY_X = UNDER_BOX_X + SPACING;
    static constexpr float EXIT_X = UNDER_BOX_X - SPACING;

    Ref<SceneObject> _box;
    Ref<Shooter> _shooter;
    float _timeRest = 3;  // The period.
    float _currentTime = 0;
    float _currentEndTime = 0;
    float _endTime = 0;
    float _endSeconds;
    bool _isMoving = false;
};

/// The conveyor at whose end a second shooter fires once, between two buns.
class Stage157 : public HotdogConveyor<UdonShooterStage157> {
public:
    Stage157() : HotdogConveyor(2.5f) {}

    void Describe(Settings& settings) override {
        HotdogConveyor::Describe(settings);
        settings.Require("shooter2", _shooter2);
    }

    void OnPhysicsStep() override {
        if (ReachesEnd()) Fire(*_shooter2);
        Convey();
    }

private:
    Ref<UdonShooter> _shooter2;
};
REGISTER_COMPONENT(Stage157);

/// The conveyor that stops at its end, and tips the strand off the left bun.
class Stage158 : public HotdogConveyor<UdonShooter> {
public:
    Stage158() : HotdogConveyor(2) {}

    void OnStarted() override {
        HotdogConveyor::OnStarted();
        _leftHotdog = _hotdogs.at(0);
    }

    void OnPhysicsStep() override {
        if (ReachesEnd()) _leftHotdog->Get<HotDog>()->Rotate();
        if (!_isEnd) Convey();
    }

private:
    void ReturnBun(SceneObject& bun) override {
        const auto show = [&bun](bool isShown) {
            for (const auto& picture : bun.GetAllInChildren<SpriteRenderer>()) picture->SetEnabled(isShown);
        };
        Tween::KillAll(bun);
        bun.Get<HotDog>()->DeleteUdon();
        show(false);
        MoveToEntry(bun);
        Sequence(bun).Wait(0.1f).Call([show] { show(true); });
        bun.SetAngle(0);
        _currentLeftIdx = 1 - _currentLeftIdx;
        _leftHotdog = _hotdogs.at(_currentLeftIdx);
    }

    Ref<SceneObject> _leftHotdog;  // The bun that is tipped at the end.
    int _currentLeftIdx = 0;
};
REGISTER_COMPONENT(Stage158);

}  // namespace vermel
