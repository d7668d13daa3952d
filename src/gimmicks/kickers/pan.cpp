/*
 * Lets two pans toss a strand between them by passing a turn, `CanRotate`. A strand's contact
 * spends the turn, throws the strand and starts the flick. If the level has a hit budget, the
 * partner then gets the turn, until the last hit leaves it with neither.
 */
#include "gimmicks/kickers/pan.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "play/strand/udon.h"

namespace vermel {

namespace {

constexpr Vec2 USUAL_FORCE{250, 550};
constexpr float LAST_HIT_REACH = 0.75f;
constexpr float KEPT_VELOCITY = 0.2f;
constexpr float TURN_SECONDS = 0.3f;

}  // namespace

void Pan::Describe(Settings& settings) {
    settings.Require("remainPan", _remainPan);
    settings.Add("isLeft", _isLeft);
    settings.Require("tweenRotate", _tweenRotate);
    settings.Require("collider", _collider);
}

void Pan::OnStarted() {
    CanRotate = true;
    _tweenRotate->SetEnabled(false);
    UpdateForceValue(USUAL_FORCE);
    _stageTwoPan = FindFirst<PanHitBudget>();
}

void Pan::OnContactEnter(const Contact& contact) {
    const auto strand = Udon::Of(contact.other);
    // The strand is tested first, so other objects don't spend the turn.
    if (!strand || !std::exchange(CanRotate, false)) return;

    const bool isLastHit = _stageTwoPan && _stageTwoPan->DescreaseLastHit() <= 0;
    // Both pans start with the turn, so if the very first hit is the last, the partner's has to be
    // taken away here.
    if (_stageTwoPan) _remainPan->CanRotate = !isLastHit;
    if (isLastHit) _forceValue.x *= LAST_HIT_REACH;
    for (const auto& body : strand->Object().GetAllInChildren<Rigidbody>()) {
        // A strand landing at a speed of 10 keeps 2, so the throw depends little on how it came
        // in.
        body->SetVelocity(body->Velocity() * KEPT_VELOCITY);
        body->AddForce(_forceValue);
    }
    Flick(isLastHit);
}

void Pan::Flick(bool isLastHit) {
    const float facing = Object().LocalEulerAngles().y;
    _collider->SetEnabled(false);
    // The collider stays off for 0.05 + 0.3 + 0.3 = 0.65 s plus the tween's duration. Both turns
    // pass on the y angle, so that the pan keeps its facing.
    Sequence(*this)
        .Wait(0.05f)
        .Add(Tween::LocalRotateTo(Object(), Vec3(0, facing, _tweenRotate->to), TURN_SECONDS))
        .Call([this, isLastHit] {
            if (!isLastHit || !_remainPan) return;
            SceneObject& partner = _remainPan->Object();
            Tween::LocalMoveXTo(partner, partner.LocalPosition().x + Inward() * RETREAT, RETREAT_SECONDS);
        })
        .Add(Tween::LocalRotateTo(Object(), Vec3(0, facing, _tweenRotate->from), TURN_SECONDS))
        .Wait(_tweenRotate->duration)
        .Call([this] { _collider->SetEnabled(true); });
    Tween::Shake(Object(), {0.5f, 0.3f}, 5, 0.6f);
}

Routine Pan::RevertRotate(float duration) {
    _collider->SetEnabled(false);
    co_await Seconds(duration);
    _tweenRotate->SetEnabled(false);
    _collider->SetEnabled(true);
}
REGISTER_COMPONENT(Pan);

}  // namespace vermel
