/*
 * Answers the first tip of a strand to enter with one timed shot. OnTriggerEnter marks the strand
 * by adding to its name, so its other tips start no second shot. The routine then runs the gun's
 * turn, the bullet's flight and the strand's removal side by side, matched by their durations
 * alone.
 */
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "play/strand/udon.h"

namespace vermel {

/// A zone in which two guns take turns to shoot every strand out of play. A real one is neither counted nor lost, so a
/// level must have another.
class Stage2Gun : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("gunfLeft", _gunfLeft);
        settings.Require("gunRight", _gunRight);
        settings.Require("bullet", _bullet);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override { _isLeft = Random::Coin(); }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = other.Object().Parent();
        if (!other.Object().NameContains("Tip") || !strand || strand->NameContains("Udon_Actived")) return;
        Start(ActiveGunShootTarget(other.Object()));
        strand->SetName(strand->Name() + "_Udon_Actived");
    }

    Routine ActiveGunShootTarget(Ref<SceneObject> target) {
        SceneObject& gun = _isLeft ? *_gunfLeft : *_gunRight;
        // The angle between target and gun as seen from the world's origin, without a sign. If
        // they are 60 apart, the left gun turns to 40 and the right one to -50.
        const float apart = std::abs(DeltaAngle(AngleOf(target->Position()), AngleOf(gun.Position())));
        const float aim = apart + (_isLeft ? LEFT_AIM : RIGHT_AIM);
        // Switched before the first wait, so a strand that enters during this shot gets the other
        // gun.
        _isLeft = !_isLeft;
        Sequence(gun)
            .Add(Tween::RotateTo(gun, aim, 0.1f))
            .Add(Tween::RotateTo(gun, aim + KICK, 0.2f))
            .Add(Tween::RotateTo(gun, REST_ANGLE, 0.1f));

        const auto bullet = ShowCopyAt(_bullet, gun.Position());
        // Fixed now, from where the tip is on entry; the bullet does not follow it.
        const Vec2 end = gun.Position() + Normalized(target->Position() - gun.Position()) * RANGE;
        co_await Seconds(0.1f);
        Tween::MoveTo(*bullet, end, 0.3f).Then([bullet] { Destroy(bullet); });
        co_await Seconds(0.2f);

        // The tip may have gone in the 0.3 seconds since it entered. The bullet is still cleared
        // away, by its own tween.
        if (!target) co_return;
        if (const auto strand = target->Parent()->Get<Udon>()) strand->Delete();
        ShowCopyAt(_smoke, target->Position());
    }

private:
    // In degrees.
    static constexpr float LEFT_AIM = -20;
    static constexpr float RIGHT_AIM = -110;
    static constexpr float KICK = 5;
    static constexpr float REST_ANGLE = 40;

    static constexpr float RANGE = 10;

    Ref<SceneObject> _gunfLeft;
    Ref<SceneObject> _gunRight;
    Ref<SceneObject> _bullet;
    Ref<SceneObject> _smoke;
    bool _isLeft = false;
};
REGISTER_COMPONENT(Stage2Gun);

}  // namespace vermel
