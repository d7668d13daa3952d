/*
 * Turns each drag that FallThroughCatcher reports into a force on the body, from OnStarted on.
 */
#include "gimmicks/movers/movable_object.h"

#include "common/fall_through_catcher.h"

namespace vermel {

void MovableObject::Describe(Settings& settings) {
    settings.Add("moveSpeed", MOVE_SPEED);
    settings.Add("factorMove", _factorMove);
    settings.Add("factorMoveY", _factorMoveY);
}

void MovableObject::OnStarted() {
    _rigidbody2D = Get<Rigidbody>();
    FallThroughCatcher::Instance()->onDrag.Add(this, &MovableObject::OnDrag);
}

void MovableObject::OnDrag(Vec2 delta) {
    // The mass factor makes one drag accelerate light and heavy bodies alike. A factor of 0 shuts
    // off its axis.
    _rigidbody2D->AddForce(delta * Vec2(_factorMove, _factorMoveY) * _rigidbody2D->Mass() * MOVE_SPEED);
}

REGISTER_COMPONENT(MovableObject);

}  // namespace vermel
