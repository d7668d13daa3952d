/*
 * Runs two eggs that share their halves and a _shouldBreak flag, which is set when the egg's
 * routine starts and cleared by the break so that it happens once. One hangs and then falls
 * towards the cup; the other flies until a dart hits it or its time is up. Each announces its
 * break through its own event.
 */
#include "gimmicks/eggs/big_egg.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_components.h"
#include "play/cup/udon_base.h"
#include "play/game_manager.h"

namespace vermel {
namespace {

constexpr float DROP_REACH = 1.7f;
constexpr float FLIGHT_SECONDS = 3;
constexpr float SHELL_PUSH = 300;

}  // namespace

void BreakingEgg::Describe(Settings& settings) {
    settings.Require("eggLeft", EggLeft);
    settings.Require("eggRight", EggRight);
}

Routine BigEgg::Drop() {
    _shouldBreak = true;
    Get<Rigidbody>()->SetGravityScale(0);
    // The bounds are integers and the upper one is left out, so the wait is 2 or 3 whole seconds.
    co_await FixedStepWait::Wait(float(Random::Range(2, 4)));
    Get<Rigidbody>()->SetGravityScale(FALLING_GRAVITY);
    // Only the sideways place is drawn anew; the egg falls from the height it has.
    Object().SetPosition({Random::Range(-DROP_REACH, DROP_REACH), Object().Position().y});
}

void BigEgg::OnTriggerEnter(Collider& other) {
    if (!_shouldBreak) return;
    if (const auto part = other.Object().Parent(); part && UdonBase::IsCylinder(part->Name())) {
        _shouldBreak = false;
        // The halves are detached first, since children of the egg would vanish with it when it is
        // deactivated.
        EggRight->Object().SetParent({});
        EggLeft->Object().SetParent({});
        EggLeft->Object().SetActive(true);
        EggRight->Object().SetActive(true);
        Object().SetActive(false);
        OnEggBreak.Raise(Object().Position());
    } else if (other.Object().HasTag(TagName::GAME_OVER_LINE)) {
        if (const auto game = GameManager::Instance()) game->GameEnd(false);
    }
}

REGISTER_COMPONENT(BigEgg);

Routine BigEggBreak::Fly() {
    _shouldBreak = true;
    co_await FixedStepWait::Wait(FLIGHT_SECONDS);
    Destroy(Object());
}

void BigEggBreak::OnTriggerEnter(Collider& other) {
    // The name is tested first, so touching anything else does not use up the flag.
    if (!other.Object().NameContains("Dart") || !std::exchange(_shouldBreak, false)) return;
    Get<Rigidbody>()->SetVelocity({});
    // The egg is only made invisible. It stays active, so its routine still runs and destroys it
    // when the flight time ends.
    AlphaTween::Begin(Object(), 0, 0);
    for (const auto& half : {EggLeft, EggRight}) {
        half->Object().SetActive(true);
        half->SetVelocity({});
        half->AddForce({half == EggLeft ? -SHELL_PUSH : SHELL_PUSH, 0});
        half->SetGravityScale(FALLING_GRAVITY);
    }
    OnEggBreak.Raise(Object().Position());
}

REGISTER_COMPONENT(BigEggBreak);

}  // namespace vermel
