/*
 * While enabled, answers each break event with one strand: the object moves to the place of the
 * break, a strand is created, and its top tip gets a single impulse. Enabling and disabling add
 * and remove the same three subscriptions, so the static events keep no handler of a disabled
 * component.
 */
#include "engine/render/camera.h"
#include "gimmicks/balloons/big_balloon.h"
#include "gimmicks/eggs/big_egg.h"
#include "play/spawners/udon_shooter.h"

namespace vermel {

/// Shoots a strand out of every egg or big balloon that breaks, up and towards the middle of the screen.
class UdonShooterEvent : public UdonShooter {
public:
    void OnEnabled() override {
        for (Event<Vec2>* event : BREAKS) event->Add(this, &UdonShooterEvent::ShotAfterBalloonBreak);
    }
    void OnDisabled() override {
        for (Event<Vec2>* event : BREAKS) event->Remove(this);
    }

    void ShotAfterBalloonBreak(Vec2 pos) {
        const bool isOnLeft = pos.x < Camera::Main()->View().Center().x;
        _addForcePower = {isOnLeft ? SIDEWAYS_PUSH : -SIDEWAYS_PUSH, UPWARD_PUSH};
        Object().SetPosition(pos);
        const auto tip = CreateUdon()->Get<Udon>()->TopTip()->Get<Rigidbody>();
        // Motion the tip already has is cleared, so the impulse alone sets its start.
        tip->SetVelocity({});
        tip->SetAngularVelocity(0);
        tip->AddImpulse(_addForcePower);
    }

private:
    static constexpr Event<Vec2>* BREAKS[] = {&BigBalloon::OnBalloonBreak, &BigEgg::OnEggBreak,
                                              &BigEggBreak::OnEggBreak};
    static constexpr float SIDEWAYS_PUSH = 30;
    static constexpr float UPWARD_PUSH = 150;
};
REGISTER_COMPONENT(UdonShooterEvent);

}  // namespace vermel
