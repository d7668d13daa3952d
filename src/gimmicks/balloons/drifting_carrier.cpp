/*
 * Moves a carrier to and fro between two lines with a strand pinned to it by the top tip. Carry
 * stores the velocity and attaches the strand, and OnFrame then sets the body's velocity, which is
 * zero while pausing or without a strand.
 */
#include "gimmicks/balloons/drifting_carrier.h"

#include "engine/physics/joint.h"
#include "play/strand/udon.h"

namespace vermel {

float TurnedBack(float speed, float fullSpeed, float rate, float posX, float line) {
    // A full speed of -2 also gives a limit of 2. At a rate of 0.01, the speed beyond the right
    // line falls by 0.02 a frame, to -2 at the lowest.
    const float limit = std::abs(fullSpeed);
    if (posX > line) return std::max(speed - rate * limit, -limit);
    if (posX < -line) return std::min(speed + rate * limit, limit);
    return speed;
}

void DriftingCarrier::OnFrame() {
    if (IsDrifting()) AdjusteVelocity(Object().Position().x);
    Get<Rigidbody>()->SetVelocity(IsDrifting() ? _currentVelocity : Vec2());
}

void DriftingCarrier::Carry(Ref<SceneObject> udon, Vec2 velocity, float crosscutLine) {
    _udon = udon;
    _velocity = _currentVelocity = velocity;
    _crosscutLine = crosscutLine;
    SetUdon();
}

void DriftingCarrier::Unpin() {
    if (const auto tip = _udon ? _udon->Get<Udon>()->TopTip() : nullptr) Destroy(tip->Get<DistanceJoint>());
}

void DriftingCarrier::SetUdon() {
    const auto tip = _udon->Get<Udon>()->TopTip();
    // Moved before the strand becomes its child, so the strand stays where it is.
    Object().SetPosition(tip->Position());
    const auto pin = tip->Add<DistanceJoint>();
    pin->SetConnectedBody(Get<Rigidbody>());
    pin->SetAutoDistance(false);
    pin->SetDistance(0);
    _udon->SetParent(Object());
}

void DriftingCarrier::AdjusteVelocity(float posX) {
    _currentVelocity.x = TurnedBack(_currentVelocity.x, _velocity.x, _turnRate, posX, _crosscutLine);
}

}  // namespace vermel
