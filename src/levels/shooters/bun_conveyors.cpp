#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gimmicks/carriers/hot_dog.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// A shooter that hands back the strand it fires.
class UdonShooterStage157 : public UdonShooter {
public:
    Ref<SceneObject> Shot() { return CreateUdon(); }
};
REGISTER_COMPONENT(UdonShooterStage157);

namespace {

/// Carries two buns leftwards, round and round, under a box that fills each as it passes.
class BunConveyor : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("box", _box);
        settings.Require("hotdogs", _hotdogs);
        settings.Require("shooter", _shooter);
        settings.Add("timeRest", _timeRest);
    }

    void OnStarted() override {
        Fire(*_shooter);
        Place(*_hotdogs.at(0), BOX_X);
        Place(*_hotdogs.at(1), ENTRY_X);
    }

protected:
    /// Counts this step. True once, that many seconds after the fifth filling.
    bool ReachesEnd(float extraSeconds) {
        if (_isEnd) return false;
        _currentEndTime += Time::FixedStep();
        _isEnd = _currentEndTime > 4 * _timeRest + extraSeconds;
        return _isEnd;
    }

    void Run() {
        for (const auto& bun : _hotdogs) {
            const auto body = bun->Get<Rigidbody>();
            if (body->Position().x < EXIT_X)
                SendBack(*bun);
            else
                body->MovePosition(body->Position() - Vec2(SPACING / _timeRest * Time::FixedStep(), 0));
        }
        _currentTime += Time::FixedStep();
        if (_currentTime <= _timeRest / 2) return;
        _currentTime = 0;
        if (std::exchange(_isMoving, !_isMoving)) Fire(*_shooter);
    }

    void Fire(UdonShooter& shooter) {
        Sequence(*_box)
            .Add(Tween::ScaleTo(*_box, {1.1f, 0.9f}, SQUASH_SECONDS))
            .Add(Tween::ScaleTo(*_box, 1, SQUASH_SECONDS));
        shooter.Shot();
    }

    /// In a jump: a kinematic move would sweep the bun across the screen, through whatever is falling there.
    virtual void SendBack(SceneObject& bun) {
        bun.Get<HotDog>()->DeleteUdon();
        Place(bun, ENTRY_X);
    }

    std::vector<Ref<SceneObject>> _hotdogs;
    bool _isEnd = false;

private:
    static constexpr float SPACING = 8;
    static constexpr float BOX_X = 2.9f;
    static constexpr float ENTRY_X = BOX_X + SPACING;
    static constexpr float EXIT_X = BOX_X - SPACING;
    static constexpr float SQUASH_SECONDS = 0.15f;

    static void Place(SceneObject& bun, float x) { bun.SetPosition({x, bun.Position().y}); }

    Ref<SceneObject> _box;
    Ref<UdonShooter> _shooter;
    float _timeRest = 3;  // Seconds from one filling to the next.
    float _currentTime = 0;
    float _currentEndTime = 0;
    bool _isMoving = false;
};

}  // namespace

/// The conveyor never stops, but once the box fires a second shooter.
class Stage157 : public BunConveyor {
public:
    void Describe(Settings& settings) override {
        BunConveyor::Describe(settings);
        settings.Require("shooter2", _shooter2);
    }

    void OnPhysicsStep() override {
        if (ReachesEnd(2.5f)) Fire(*_shooter2);
        Run();
    }

private:
    Ref<UdonShooter> _shooter2;
};
REGISTER_COMPONENT(Stage157);

/// The conveyor breaks down, and the leading bun tips its strand off.
class Stage158 : public BunConveyor {
public:
    void OnPhysicsStep() override {
        if (ReachesEnd(2)) _hotdogs.at(_currentLeftIdx)->Get<HotDog>()->Rotate();
        if (!_isEnd) Run();
    }

private:
    void SendBack(SceneObject& bun) override {
        Tween::KillAll(bun);
        BunConveyor::SendBack(bun);
        bun.SetAngle(0);
        Show(bun, false);
        Sequence(bun).Wait(0.1f).Call([&bun] { Show(bun, true); });
        _currentLeftIdx = 1 - _currentLeftIdx;
    }

    static void Show(SceneObject& bun, bool isShown) {
        for (const auto& picture : bun.GetAllInChildren<SpriteRenderer>()) picture->SetEnabled(isShown);
    }

    int _currentLeftIdx = 0;
};
REGISTER_COMPONENT(Stage158);

}  // namespace vermel
