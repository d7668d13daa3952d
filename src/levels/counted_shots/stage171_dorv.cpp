/*
 * The gun runs a chain: a leap, a shot at its end, and from the shot the next leap, with no end
 * set in this class. The first leap goes to the middle, and the later ones alternate sides. Leaps
 * are counted, and the shot whose number matches the one drawn at the start is the real one.
 */
#include "common/show_at.h"
#include "engine/tween/tween.h"
#include "levels/counted_shots/smoke_animation.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// A gun that knows where its muzzle is.
class GunStage171Dorv : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("bulletPoint", _bulletPoint); }
    Vec2 GetBulletPoint() const { return _bulletPoint->Position(); }

private:
    Ref<SceneObject> _bulletPoint;
};
REGISTER_COMPONENT(GunStage171Dorv);

/// A gun somersaults from side to side and fires at the end of each leap. One shot is real, the others are decoys.
class Stage171Dorv : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("gun", _gun);
        settings.Require("shooter", _shooter);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override {
        After(Random::Range(1.f, 2.f), [this] { FirstShoot(); });
        // The upper bound is left out for whole numbers, so the real shot is one of the fifth to
        // the ninth, and at least four decoys precede it.
        _realShootIndex = Random::Range(5, 10);
    }

private:
    void FirstShoot() { LeapAndShoot({0, 2}, 2, Tween::RotateBy(_gun->Object(), 360, 1.5f), 1.5f); }

    void RandomShoot() {
        const float seconds = Random::Range(1.f, 1.25f);
        // The count is still that of the leap just ended: 1 gives the right side, 2 the left.
        const float side = _numberOfShooting % 2 == 1 ? 1 : -1;
        const Vec2 place = Random::Range(Vec2(1, 1.5f), Vec2(2.5f, 2.5f)) * Vec2(side, 1);
        LeapAndShoot(place, 3, Tween::RotateBy(_gun->Object(), -360 * side, seconds).With(Ease::Linear), seconds);
    }

    void LeapAndShoot(Vec2 place, float height, const Tween& spin, float seconds) {
        // Counted before the leap, so that the shot at its end compares its own number.
        ++_numberOfShooting;
        Sequence(*this)
            .Add(spin)
            .Join(Tween::JumpTo(_gun->Object(), place, height, 1, seconds).With(Ease::Linear))
            .Call([this] { Shot(); });
    }

    void Shot() {
        ShowCopyAt(_smoke->Object(), _gun->GetBulletPoint(), Object());
        _shooter->Object().SetPosition(_gun->GetBulletPoint());
        // The count only grows, so the shots after the real one are decoys again.
        _shooter->SetIsFake(_numberOfShooting != _realShootIndex);
        _shooter->Shot();
        RandomShoot();
    }

    Ref<GunStage171Dorv> _gun;
    Ref<UdonShooter> _shooter;
    Ref<SmokeAnimation> _smoke;
    int _numberOfShooting = 0;
    int _realShootIndex = 0;
};
REGISTER_COMPONENT(Stage171Dorv);

}  // namespace vermel
