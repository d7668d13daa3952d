/*
 * Moves objects at random in three ways: a repeated wander driven frame by frame, a single pounce,
 * and a bob whose tween is set up anew at intervals. The first two count their own timers down in
 * OnFrame and skip that while paused, so a pause leaves the time remaining untouched. The last
 * hands its motion to PositionTween and does no work of its own between draws.
 */
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_components.h"
#include "play/pieces/pausing_object.h"

namespace vermel {

/// Wanders from one random point near its home to the next, resting at each.
class RandomMove : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("moveTime", _moveTime);
        settings.Add("waitTime", _waitTime);
        settings.Add("moveBorderMin", _moveBorderMin);
        settings.Add("moveBorderMax", _moveBorderMax);
        settings.Add("onMoveEnd", _onMoveEnd);
    }

    void OnCreated() override {
        _rigidbody2D = Get<Rigidbody>();
        _initialPostion = Object().Position();
        ChooseNextPoint();
    }

    void OnFrame() override {
        // The wait starts at 0, so the first move begins without a rest.
        if (_isPausing || (_waitLimit -= Time::Delta()) > 0) return;
        _moveLimit = std::max(0.f, _moveLimit - Time::Delta());
        // The ratio is the part of the move still to go: with a moveTime of 2 and 0.5 left it is
        // 0.25, three quarters of the way to the next point. At 0 the point itself is used, which
        // also keeps a moveTime of 0 from being a divisor.
        const Vec2 position = _moveLimit > 0 ? Lerp(_nextPoint, _previousPoint, _moveLimit / _moveTime) : _nextPoint;
        _rigidbody2D ? _rigidbody2D->MovePosition(position) : Object().SetPosition(position);
        if (_moveLimit > 0) return;

        _onMoveEnd.Run();
        ChooseNextPoint();
        _waitLimit = _waitTime;
    }

private:
    void ChooseNextPoint() {
        _previousPoint = Object().Position();
        // Drawn about the first position, not the current one, so the wander cannot drift away
        // from home.
        _nextPoint = _initialPostion + Random::Range(_moveBorderMin, _moveBorderMax);
        _moveLimit = _moveTime;
    }

    Ref<Rigidbody> _rigidbody2D;
    float _moveTime = 0;
    float _moveLimit = 0;
    float _waitTime = 0;
    float _waitLimit = 0;
    Vec2 _moveBorderMin;
    Vec2 _moveBorderMax;
    Actions _onMoveEnd;
    Vec2 _nextPoint;
    Vec2 _previousPoint;
    Vec2 _initialPostion;
};
REGISTER_COMPONENT(RandomMove);

/// Pounces once, after a delay, by one of a few offsets.
class RandomMoveCat : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("delay", _delay);
        settings.Require("movePointList", _movePointList);
    }

    void OnFrame() override {
        // Once the delay has run out the second test blocks every later frame, so the pounce
        // happens once. A delay set to 0 therefore means no pounce at all.
        if (_isPausing || _delay <= 0 || (_delay -= Time::Delta()) > 0) return;
        PositionTween::Begin(Object(), POUNCE_SECONDS, Object().LocalPosition() + Random::Pick(_movePointList));
    }

private:
    static constexpr float POUNCE_SECONDS = 0.1f;

    float _delay = 0;
    std::vector<Vec2> _movePointList;
};
REGISTER_COMPONENT(RandomMoveCat);

/// Bobs towards a height, and keeps drawing a new height and pace.
class RandomTweenPosition : public Component {
public:
    void Describe(Settings& settings) override {
        settings.AddRange("minY", minY, "maxY", maxY);
        settings.Add("startDelay", StartDelay);
    }

    void Expose(Operations& operations) override {
        // OnStarted passes this same name to InvokeRepeating, so the two strings must change
        // together.
        operations.Add("StartTweenPosition", this, &RandomTweenPosition::StartTweenPosition);
    }

    void OnStarted() override { InvokeRepeating("StartTweenPosition", StartDelay, REDRAW_SECONDS); }

    void StartTweenPosition() {
        const Vec2 target{Object().LocalPosition().x, Random::Range(minY, maxY)};
        // The longest pace and the longest delay add up to 1.7 seconds, just under the 1.8 between
        // draws.
        const auto tween = PositionTween::Begin(Object(), Random::Range(0.7f, 1.2f), target);
        tween->delay = Random::Range(0.1f, 0.5f);
        tween->style = TweenComponent::Style::PingPong;
    }

private:
    static constexpr float REDRAW_SECONDS = 1.8f;

    float minY = 0.8f;
    float maxY = 1.7f;
    float StartDelay = 1;
};
REGISTER_COMPONENT(RandomTweenPosition);

}  // namespace vermel
