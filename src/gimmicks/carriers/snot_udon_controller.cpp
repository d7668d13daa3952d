/*
 * Moves two balloons up and down by setting their velocities from one routine. Sniffle() waits in
 * Init() for both balloons, sinks them together, then lowers left and right in turn until the
 * moves are used up, and may release one. _moveState is set ahead of each stage after Init(), so
 * State() tells which one is running. SnotUdonControllerSetter hands several noses their move
 * count and picks the one that may drop a strand.
 */
#include "gimmicks/carriers/snot_udon_controller.h"

#include "common/probability_calclator.h"

namespace vermel {

void SnotUdonController::Describe(Settings& settings) {
    settings.Require("leftSpwan", _leftSpwan);
    settings.Require("rightSpwan", _rightSpwan);
    settings.AddRange("moveNumMin", _moveNumMin, "moveNumMax", _moveNumMax);
    settings.Add("moveNum", _moveNum);
    settings.Add("moveSpeed", _moveSpeed);
    settings.Add("waitTime", _waitTime);
    settings.Add("moveDistanceFirst", _moveDistanceFirst);
    settings.AddRange("moveDistanceMin", _moveDistanceMin, "moveDistanceMax", _moveDistanceMax);
    settings.Add("isDisconnectUdon", _isDisconnectUdon);
}

void SnotUdonController::OnStarted() {
    PausingObject::OnStarted();
    Start(Sniffle());
}

Routine SnotUdonController::Sniffle() {
    co_await Init();
    _moveState = MoveState::DownBoth;
    co_await DownBoth();
    bool isLeft = ProbabilityCalclator::DetectFromPercent(50);
    // Wait() does the counting down, and the test comes last, so at least one move is made: a
    // count of 3 gives three moves and a count of 0 still gives one.
    do {
        _moveState = isLeft ? MoveState::WaitDownLeft : MoveState::WaitDownRight;
        co_await Wait();
        _moveState = isLeft ? MoveState::DownLeft : MoveState::DownRight;
        co_await DownOneSide(isLeft);
        isLeft = !isLeft;
    } while (_moveNum > 0);
    _moveState = MoveState::Fall;
    if (_isDisconnectUdon) (ProbabilityCalclator::DetectFromPercent(50) ? _leftSpwan : _rightSpwan)->Release();
}

Routine SnotUdonController::Init() {
    while (!_leftUdon || !_rightUdon) {
        co_await NextFrame();
        _leftUdon = SetUdonIfNeeded(_leftUdon, *_leftSpwan);
        _rightUdon = SetUdonIfNeeded(_rightUdon, *_rightSpwan);
    }
    // A count still below 0 means that neither the settings nor SetMoveNum() gave one.
    if (_moveNum < 0) _moveNum = Random::Range(_moveNumMin, _moveNumMax);
}

/// Takes a spawner's balloon over, so that it no longer holds itself still.
Ref<Rigidbody> SnotUdonController::SetUdonIfNeeded(Ref<Rigidbody> current, const FixingUdonSpwan& spawner) {
    if (current || !spawner.Ballon()) return current;
    spawner.Ballon()->SetEnabled(false);
    return spawner.BallonBody();
}

Routine SnotUdonController::DownBoth() {
    co_await Sink(_leftUdon, _leftUdon->Position().y - _moveDistanceFirst, _rightUdon, -_moveSpeed);
    if (!_leftUdon || !_rightUdon) co_return;
    // These heights are the base for the later targets, so the depths do not add up. With a base
    // of 2 and a distance of 0.5, a move sinks the balloon to about 1.5, however high it had risen
    // before.
    _initialLeftUdonPostionY = _leftUdon->Position().y;
    _initialRightUdonPostionY = _rightUdon->Position().y;
}

/// The pause before a see-saw move, which then counts as made.
Routine SnotUdonController::Wait() {
    co_await Seconds(_waitTime);
    _moveDistance = Random::Range(_moveDistanceMin, _moveDistanceMax);
    --_moveNum;
}

Routine SnotUdonController::DownOneSide(bool isLeft) {
    return isLeft ? Sink(_leftUdon, _initialLeftUdonPostionY - _moveDistance, _rightUdon, _moveSpeed)
                  : Sink(_rightUdon, _initialRightUdonPostionY - _moveDistance, _leftUdon, _moveSpeed);
}

/// Lowers one balloon to a height, while the other moves at a speed of its own.
Routine SnotUdonController::Sink(Ref<Rigidbody> sinking, float toY, Ref<Rigidbody> other, float otherSpeed) {
    // The height is checked once a frame, so a balloon may stop slightly below the target. A lost
    // balloon ends the loop, and so does a speed of 0, which would never get there.
    while (sinking && other && _moveSpeed != 0 && sinking->Position().y > toY) {
        sinking->SetVelocity({0, -_moveSpeed});
        other->SetVelocity({0, otherSpeed});
        co_await NextFrame();
    }
    if (sinking) sinking->SetVelocity({});
    if (other) other->SetVelocity({});
}
REGISTER_COMPONENT(SnotUdonController);

/// Gives several noses the same number of moves, and lets only one of them drop a strand.
class SnotUdonControllerSetter : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("snotUdonControllerList", _snotUdonControllerList);
        settings.AddRange("moveNumMin", _moveNumMin, "moveNumMax", _moveNumMax);
    }

    void OnCreated() override {
        const int moves = Random::Range(_moveNumMin, _moveNumMax);
        // One nose is picked for the whole list, and comparing with it also clears the flag on the
        // others, where it is true by default.
        const auto dropping = Random::Pick(_snotUdonControllerList);
        for (const auto& nose : _snotUdonControllerList) {
            nose->SetMoveNum(moves);
            nose->SetIsDisconnectUdon(nose == dropping);
        }
    }

private:
    std::vector<Ref<SnotUdonController>> _snotUdonControllerList;
    int _moveNumMin = 0;
    int _moveNumMax = 0;
};
REGISTER_COMPONENT(SnotUdonControllerSetter);

}  // namespace vermel
