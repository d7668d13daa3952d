#pragma once

#include "gimmicks/balloons/fixing_udon_spwan.h"
#include "play/pieces/pausing_object.h"

namespace vermel {

/// Two strands that sink from a nose and then see-saw, until one of them may drop.
class SnotUdonController : public PausingObject {
public:
    /// The step that the two balloons are at.
    enum class MoveState { None, DownBoth, WaitDownLeft, WaitDownRight, DownLeft, DownRight, Fall };

    void Describe(Settings& settings) override;
    void OnStarted() override;

    void SetMoveNum(int moves) { _moveNum = moves; }
    void SetIsDisconnectUdon(bool drops) { _isDisconnectUdon = drops; }
    MoveState State() const { return _moveState; }

private:
    Routine Sniffle();
    Routine Init();
    static Ref<Rigidbody> SetUdonIfNeeded(Ref<Rigidbody> current, const FixingUdonSpwan& spawner);
    Routine DownBoth();
    Routine Wait();
    Routine DownOneSide(bool isLeft);
    Routine Sink(Ref<Rigidbody> sinking, float toY, Ref<Rigidbody> other, float otherSpeed);

    Ref<FixingUdonSpwan> _leftSpwan;
    Ref<FixingUdonSpwan> _rightSpwan;
    int _moveNumMin = 0;
    int _moveNumMax = 0;
    int _moveNum = -1;  // See-saw moves left; drawn when below 0.
    float _moveSpeed = 1;
    float _waitTime = 0;
    float _moveDistanceFirst = 0;
    float _moveDistanceMin = 0;
    float _moveDistanceMax = 0;
    float _moveDistance = 0;  // The depth of the move to come.
    bool _isDisconnectUdon = true;
    Ref<Rigidbody> _leftUdon;
    Ref<Rigidbody> _rightUdon;
    float _initialLeftUdonPostionY = 0;
    float _initialRightUdonPostionY = 0;
    MoveState _moveState = MoveState::None;
};

}  // namespace vermel
