/*
 * Plays a bomb's explosion once and freezes or shoves the cup. Both bombs go through Explode() of
 * the base class, which hides the picture and starts the animation; the effect on the cup is
 * separate code in each. BombFallObject waits for a trigger, while JumpingBomb runs on a timer
 * from OnStarted().
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// A bomb that jolts the cup without breaking it, in a flash and a puff of smoke.
class BumpBomb : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("smoke", _smoke);
        settings.Require("impact", _impact);
    }

protected:
    void Explode(SpriteRenderer& bomb) {
        bomb.SetAlpha(0);
        // The flag makes the animation run once, however often Explode() is called.
        if (!std::exchange(_hasExploded, true)) Start(Animate());
    }

private:
    static constexpr float FRAME_SECONDS = 0.1f;

    Routine Animate() {
        // Smoke and impact change together at 0.1 s. At 0.2 s the smoke starts to fade while the
        // impact shows its third frame, and at 0.3 s the impact fades too, so the show is over at
        // about 0.4 s.
        _impact->Object().SetActive(true);
        _smoke->Object().SetActive(true);
        co_await Seconds(FRAME_SECONDS);
        _smoke->SetSprite(Sprite::Load("Udon/Sprite/main_smoke_2"));
        ShowImpact(2);
        co_await Seconds(FRAME_SECONDS);
        Tween::FadeTo(*_smoke, 0, FRAME_SECONDS);
        ShowImpact(3);
        co_await Seconds(FRAME_SECONDS);
        Tween::FadeTo(*_impact, 0, FRAME_SECONDS);
    }

    void ShowImpact(int frame) {
        _impact->SetSprite(Sprite::Load(fmt::format("Udon/Sprite/Dorv/main_ef_bomb_{}", frame)));
    }

    Ref<SpriteRenderer> _smoke;
    Ref<SpriteRenderer> _impact;
    bool _hasExploded = false;
};

/// A falling bomb that stuns the cup.
class BombFallObject : public BumpBomb {
public:
    void Describe(Settings& settings) override {
        BumpBomb::Describe(settings);
        settings.Require("bomb", _bomb);
    }

    void OnStarted() override { _cylinder = FindFirst<UdonCylinder>(); }

    void OnTriggerEnter(Collider& other) override {
        if (!_cylinder || !other.Object().NameContains("Collider")) return;
        Explode(*_bomb);
        const auto cup = _cylinder->Get<Rigidbody>();
        // The speed is cleared and the body made kinematic, so neither gravity nor contacts move
        // it during the stun.
        cup->SetVelocity({});
        cup->SetType(BodyType::Kinematic);
        // The cup's own routine, so that it recovers even if the bomb is gone by then.
        _cylinder->After(STUN_SECONDS, [cup] { cup->SetType(BodyType::Dynamic); });
    }

private:
    static constexpr float STUN_SECONDS = 1;

    Ref<UdonCylinder> _cylinder;
    Ref<SpriteRenderer> _bomb;
};
REGISTER_COMPONENT(BombFallObject);

/// A bomb that leaps on the cup and knocks it to the left.
class JumpingBomb : public BumpBomb {
public:
    void Describe(Settings& settings) override {
        BumpBomb::Describe(settings);
        settings.Require("cylinder", _cylinder);
    }

    void OnStarted() override { Start(Jump()); }

private:
    static constexpr float FUSE_SECONDS = 1.75f;
    static constexpr float LANDING_Y = -3;
    static constexpr float JUMP_HEIGHT = 1;
    static constexpr float JUMP_SECONDS = 0.25f;
    static constexpr Vec2 SHOVE{-2, 0};
    static constexpr float SHOVE_SECONDS = 0.1f;

    Routine Jump() {
        co_await Seconds(FUSE_SECONDS);
        // The landing point is fixed as the leap begins, so a cup that moves on is not followed.
        // It is shoved all the same, from where it stands after the jump: seen at x 1 and then at
        // 1.5, it ends at -0.5.
        Tween::JumpTo(Object(), {_cylinder->Position().x, LANDING_Y}, JUMP_HEIGHT, 1, JUMP_SECONDS);
        co_await Seconds(JUMP_SECONDS);
        Explode(*Get<SpriteRenderer>());
        Tween::MoveTo(*_cylinder, _cylinder->Position() + SHOVE, SHOVE_SECONDS);
        if (const auto collider = Get<CircleCollider>()) collider->SetEnabled(false);
    }

    Ref<SceneObject> _cylinder;
};
REGISTER_COMPONENT(JumpingBomb);

}  // namespace vermel
