#include "common/probability_calclator.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// Two strands that sink from a nose and then see-saw, until one of them may drop.
class SnotUdonController : public PausingObject {
public:
    void Describe(Settings& settings) override {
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

    void OnStarted() override {
        PausingObject::OnStarted();
        Start(Sniffle());
    }

    void SetMoveNum(int moves) { _moveNum = moves; }
    void SetIsDisconnectUdon(bool drops) { _isDisconnectUdon = drops; }

private:
    Routine Sniffle() {
        co_await Init();
        co_await DownBoth();
        bool isLeft = ProbabilityCalclator::DetectFromPercent(50);
        do {
            co_await Seconds(_waitTime);
            co_await DownOneSide(isLeft);
            isLeft = !isLeft;
        } while (--_moveNum > 0);
        if (_isDisconnectUdon) (ProbabilityCalclator::DetectFromPercent(50) ? _leftSpwan : _rightSpwan)->Release();
    }

    Routine Init() {
        while (!_leftUdon || !_rightUdon) {
            co_await NextFrame();
            _leftUdon = SetUdonIfNeeded(_leftUdon, *_leftSpwan);
            _rightUdon = SetUdonIfNeeded(_rightUdon, *_rightSpwan);
        }
        if (_moveNum < 0) _moveNum = Random::Range(_moveNumMin, _moveNumMax);
    }

    /// Takes a spawner's balloon over, so that it no longer holds itself still.
    static Ref<Rigidbody> SetUdonIfNeeded(Ref<Rigidbody> current, const FixingUdonSpwan& spawner) {
        if (current || !spawner.Ballon()) return current;
        spawner.Ballon()->SetEnabled(false);
        return spawner.BallonBody();
    }

    Routine DownBoth() {
        co_await Sink(_leftUdon, _leftUdon->Position().y - _moveDistanceFirst, _rightUdon, -_moveSpeed);
        if (!_leftUdon || !_rightUdon) co_return;
        _initialLeftUdonPostionY = _leftUdon->Position().y;
        _initialRightUdonPostionY = _rightUdon->Position().y;
    }

    Routine DownOneSide(bool isLeft) {
        const float depth = Random::Range(_moveDistanceMin, _moveDistanceMax);
        return isLeft ? Sink(_leftUdon, _initialLeftUdonPostionY - depth, _rightUdon, _moveSpeed)
                      : Sink(_rightUdon, _initialRightUdonPostionY - depth, _leftUdon, _moveSpeed);
    }

    /// Lowers one balloon to a height, while the other moves at a speed of its own.
    Routine Sink(Ref<Rigidbody> sinking, float toY, Ref<Rigidbody> other, float otherSpeed) {
        while (sinking && other && _moveSpeed != 0 && sinking->Position().y > toY) {
            sinking->SetVelocity({0, -_moveSpeed});
            other->SetVelocity({0, otherSpeed});
            co_await NextFrame();
        }
        if (sinking) sinking->SetVelocity({});
        if (other) other->SetVelocity({});
    }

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
    bool _isDisconnectUdon = true;
    Ref<Rigidbody> _leftUdon;
    Ref<Rigidbody> _rightUdon;
    float _initialLeftUdonPostionY = 0;
    float _initialRightUdonPostionY = 0;
};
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
