/*
 * A clock in the physics step first sends the broom off and then opens a gate for puffs. The broom
 * beats in an endless loop that asks for puffs, and a puff may fire a strand from its spot. Each
 * strand shuts the gate until the clock opens it again, and the count of strands decides which are
 * decoys and when they stop.
 */
#include "common/show_at.h"
#include "engine/tween/tween.h"
#include "levels/counted_shots/smoke_animation.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// A broom beats the dust out of a tree. Some of the puffs bring a strand: ten decoys, and then the real one.
class Stage242Dorv : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("broom", _broom);
        settings.Require("smoke", _smoke);
        settings.Require("transforms", _transforms);
        settings.Require("shooterFakes", _shooterFakes);
        settings.Require("shooterReals", _shooterReals);
        settings.Add("delayStart", _delayStart);
        settings.Add("delayCreate", _delayCreate);
    }

    void OnPhysicsStep() override {
        if (_isShouldCreateUdon) return;
        // One clock serves both delays and is not reset between them, so they are measured from
        // the same moment. It stands still while the gate is open.
        _currentTime += Time::FixedStep();
        if (_isMoved)
            _isShouldCreateUdon = _currentTime > _delayCreate;
        else if (_currentTime > _delayStart)
            BroomMove();
    }

private:
    static constexpr int DECOYS = 10;
    static constexpr int SHOT_PERCENT = 30;
    static constexpr int SPOTS = 3;
    static constexpr int SHOOTERS = 2;

    void BroomMove() {
        _isMoved = true;
        Sequence(*this).Add(Tween::MoveXTo(*_broom, 1, 1)).Call([this] { Shake(); });
    }

    void Shake() {
        // From an upright broom, each stroke turns at 120 degrees a second, such as from 15 to -15
        // in 0.25 seconds. With the pause, a round lasts 1.25 seconds and asks for five puffs.
        constexpr struct { float angle, seconds; } STROKES[]{{15, 0.125f}, {-15, 0.25f}, {15, 0.25f}, {0, 0.125f}};
        const auto puff = [this] { Smoke(); };
        Sequence beating(*this);
        for (const auto& stroke : STROKES)
            beating.Call(puff).Add(Tween::RotateTo(*_broom, stroke.angle, stroke.seconds));
        beating.Call(puff).Wait(0.5f).Loops(Tween::FOREVER);
    }

    void Smoke() {
        if (!_isShouldCreateUdon) return;
        const Vec2 spot = _transforms.at(Random::Range(0, SPOTS))->Position();
        ShowCopyAt(_smoke->Object(), spot, Object());
        // Rolls of 0 to 29 fire. Counts of 0 to 9 give decoys, and a count of 10 gives the real
        // strand.
        if (Random::Range(0, 100) < SHOT_PERCENT) Shoot(_currentUdon < DECOYS, spot);
    }

    void Shoot(bool isFake, Vec2 position) {
        // The real strand brings the count to 11, and from then on the puffs come without strands.
        if (_currentUdon > DECOYS) return;
        ++_currentUdon;
        _isShouldCreateUdon = false;
        const auto shooter = (isFake ? _shooterFakes : _shooterReals).at(Random::Range(0, SHOOTERS));
        shooter->Object().SetPosition(position);
        shooter->Shot();
    }

    Ref<SceneObject> _broom;
    Ref<SmokeAnimation> _smoke;
    std::vector<Ref<SceneObject>> _transforms;
    std::vector<Ref<UdonShooter>> _shooterFakes;
    std::vector<Ref<UdonShooter>> _shooterReals;
    float _delayStart = 1;
    float _currentTime = 0;
    bool _isMoved = false;
    float _delayCreate = 1;
    bool _isShouldCreateUdon = false;
    int _currentUdon = 0;
};
REGISTER_COMPONENT(Stage242Dorv);

}  // namespace vermel
