/*
 * Moves a fish by its own velocity. Hunt() sets that velocity from the target, the state and the
 * wait, then moves and turns the fish; a subclass calls BackOff() to reverse it and start the wait
 * before the next charge. OnLateFrame() puts the fish back within the tank and stops it on the
 * axis where it left.
 */
#include "gimmicks/fish/hunting_fish.h"

#include "play/strand/udon.h"

namespace vermel {
namespace {

constexpr float WATCHING_DISTANCE = 3;
constexpr float CHARGE_GAIN_A_FRAME = 0.2f;
constexpr float TURN_RATE = 5;
constexpr float LOWEST_TARGET = -3;
constexpr float TANK_FLOOR = -2;
constexpr float TANK_SIDE = 3;

}  // namespace

Ref<Udon> HuntingFish::GetUdon(const SceneObject& piece) {
    return piece.Parent() ? piece.Parent()->Get<Udon>() : nullptr;
}

void HuntingFish::Hunt(float seconds, float watchingPace) {
    if (seconds == 0) return;  // A charge gains by the frame, and must not go on gaining through a pause.
    if (!_udon) _state = State::Free;
    // Free comes first, so _udon is read only when there is a target. For a target below -3 the
    // fish stops, and so does its wait.
    if (_state == State::Free || _udon->Position().y < LOWEST_TARGET)
        _velocity = {};
    else
        SwimToUdon(watchingPace);
    Object().Move(_velocity * seconds);
    if (_udon) TurnTowards(_udon->Position(), TURN_RATE * seconds);
}

void HuntingFish::SwimToUdon(float watchingPace) {
    const Vec2 way = _udon->Position() - Object().Position();
    if (_waitLimit <= 0) {
        _state = State::Attack;
        _velocity += Normalized(way) * CHARGE_GAIN_A_FRAME;
        return;
    }
    _waitLimit -= Time::Delta();
    // With a brake of 0.5, a speed of 4 falls to 2 and then 1, and the fish goes back to watching.
    if (_state == State::Back && Length(_velocity) > 1) {
        _velocity *= _brake;
        return;
    }
    _state = State::Look;
    // At a pace of 1, a strand 5 units away gives a speed of 2 towards it, and one 2 units away a
    // speed of 1 away from it.
    _velocity = Normalized(way) * (Length(way) - WATCHING_DISTANCE) * watchingPace;
}

void HuntingFish::TurnTowards(Vec2 point, float blend, float front) {
    Object().SetAngle(BlendRotation(Object().Angle(), AngleOf(point - Object().Position()) - front, blend));
}

void HuntingFish::BackOff(float rebound, float seconds) {
    _velocity *= -rebound;
    _waitLimit = seconds;
    _state = State::Back;
}

void HuntingFish::OnLateFrame() {
    const Vec2 position = Object().Position();
    const Vec2 inTank{std::clamp(position.x, -TANK_SIDE, TANK_SIDE), std::max(position.y, TANK_FLOOR)};
    if (inTank.x != position.x) _velocity.x = 0;
    if (inTank.y != position.y) _velocity.y = 0;
    if (inTank != position) Object().SetPosition(inTank);
}

}  // namespace vermel
