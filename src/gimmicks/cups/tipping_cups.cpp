/*
 * Tips cups onto their heads, one circling by itself or a whole row after a shuffle. Both kinds
 * move their cups into place first and only then let them turn, asking HasTipped each frame and
 * finishing with HoldUpsideDown. The single cup tells its phases apart by two countdowns, while
 * the row runs a state machine from its frame step. During a shuffle the goal points are permuted
 * and the cups follow them, so the cups keep their indices while their places change.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/overlay.h"
#include "play/pieces/rotating_body.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {
namespace {

// Holds the cup's place while leaving its rotation free, the reverse of what a circling cup has.
constexpr Rigidbody::Constraints ONLY_TURNING{.freezeX = true, .freezeY = true};

/// Turning clockwise a cup goes all the way over; anticlockwise it counts as tipped from a quarter turn on.
bool HasTipped(const SceneObject& cup) {
    // Clockwise turning lowers the angle: from -175 a step of -10 gives -185, which wraps to 175
    // and passes the test. Anticlockwise, 91 passes already. A single frame's turn has to be small
    // enough to land in this window: from -175 a step of -110 would wrap to 75 and be missed.
    const float angle = WrapDegrees(cup.Angle());
    return angle > 90 && angle <= 180;
}

// Snaps to exactly 180, since the frame that notices the tip has usually turned a little past it.
// The spin is cleared and the body made kinematic, so that neither leftover speed nor gravity
// turns it further.
void HoldUpsideDown(Rigidbody& cup) {
    cup.Object().SetAngle(180);
    cup.SetAngularVelocity(0);
    cup.SetType(BodyType::Kinematic);
}

}  // namespace

/// A cup that waits, circles clockwise for a random time, and tips over where it stops.
class Cup : public RotatingBody {
public:
    void Describe(Settings& settings) override {
        RotatingBody::Describe(settings);
        settings.Add("waitTime", _waitTime);
        settings.Add("moveSpeed", _moveSpeed);
        settings.AddRange("moveTimeMin", _moveTimeMin, "moveTimeMax", _moveTimeMax);
        settings.Add("centerPoint", _centerPoint);
        settings.Add("radius", _radius);
        settings.Add("angle", _angle);
    }

    // The length of the circling is drawn once here. The cup is sent to its starting point on the
    // circle at once, and its rotation is frozen so that knocks can't tilt it before its time.
    void OnCreated() override {
        _moveTime = Random::Range(_moveTimeMin, _moveTimeMax);
        _body = Get<Rigidbody>();
        _body->MovePosition(PointOnCircle());
        _body->SetConstraints({.freezeRotation = true});
    }

    void OnFrame() override {
        // Clears whatever speed gravity or contacts gave the body since the last frame, so that
        // its path comes from MovePosition alone.
        _body->SetVelocity({});
        RotatingBody::OnFrame();
    }

    void OnDrawMarks(Marks& marks) override { DrawPathMarks(marks); }

protected:
    // Runs the three phases by falling through two countdowns. Once a countdown has run out it
    // stays at or below zero, so its phase never returns, and _moveTime is not touched while the
    // wait lasts. With a wait of 1, a move time of 2 and a speed of 90, the cup stands for a
    // second, circles through about 180 degrees and then starts to tip.
    void UpdateRotation() override {
        _body->SetAngularVelocity(0);
        if ((_waitTime -= Time::Delta()) > 0) return;
        if ((_moveTime -= Time::Delta()) > 0) {
            _angle = WrapDegrees(_angle - Time::Delta() * _moveSpeed);
            _body->MovePosition(PointOnCircle());
            return;
        }
        // Replaces the frozen rotation, without which the angular velocity set next would have no
        // effect.
        _body->SetConstraints(ONLY_TURNING);
        HasTipped(Object()) ? HoldUpsideDown(*_body) : _body->SetAngularVelocity(AngularVelocity());
    }

    virtual void DrawPathMarks(Marks& marks) {
        marks.Circle(_centerPoint, 0.3f, {1, 1, 0, 0.5f});
        marks.Circle(_centerPoint, _radius, {1, 0, 0, 0.5f});
    }

private:
    Vec2 PointOnCircle() const { return _centerPoint + Direction(_angle) * _radius; }

    float _waitTime = 0;
    float _moveSpeed = 0;  // Degrees a second.
    float _moveTimeMin = 0;
    float _moveTimeMax = 0;
    float _moveTime = 0;
    Vec2 _centerPoint;
    float _radius = 0;
    float _angle = 90;
    Ref<Rigidbody> _body;
};
REGISTER_COMPONENT(Cup);

/// The shell game: hides what its child cups hold, swaps them about, lowers them and tips them out.
class CupShuffler : public PausingObject {
public:
    // The usual path is WaitStart, Shuffle, then WaitShuffle and Shuffle again for each further
    // pass, Up, Rotate, End. Up is the state in which the cups sink, and it is skipped when
    // _downHeight is 0. With no passes to play, WaitStart leads straight to Rotate.
    enum class State { WaitStart, WaitShuffle, Shuffle, Up, Rotate, End };

    void Describe(Settings& settings) override {
        settings.Add("waitTime", _waitTime);
        settings.Add("shuffleTime", _shuffleTime);
        settings.Add("shuffleSpan", _shuffleSpan);
        settings.Add("shuffleCount", _shuffleCount);
        settings.Add("angularVelocity", _angularVelocity);
        settings.Add("downHeight", _downHeight);
    }

    void OnCreated() override {
        _cupList = Object().Children();
        for (const auto& cup : _cupList) {
            _startPointList.push_back(cup->Position());
            _goalPointList.push_back(cup->Position());
            // The shuffler places the cups itself, so gravity and collisions must not move them.
            cup->Get<Rigidbody>()->SetType(BodyType::Kinematic);
        }
    }

    void OnFrame() override {
        if (_isPausing) return;
        switch (_state) {
            case State::WaitStart:
            case State::WaitShuffle: WaitStep(); break;
            case State::Shuffle: ShuffleStep(); break;
            case State::Up: SinkStep(); break;
            case State::Rotate: TipStep(); break;
            case State::End: break;
        }
    }

private:
    static constexpr float SINK_SPEED = 5;

    void WaitStep() {
        if ((_waitTime -= Time::Delta()) > 0) return;
        // Only the first wait ends by hiding the contents, so they can be seen until then and stay
        // hidden through the later passes.
        if (_state == State::WaitStart) ShowContents(false);
        if (_shuffleCount <= 0) {
            _state = State::Rotate;
            return;
        }
        // Swapping within the list keeps it a permutation: from A, B, C a swap of the first and
        // third gives C, B, A, so no two cups share a goal. An index may be swapped with itself,
        // so a cup can also stay where it is.
        for (std::size_t i = 0; i < _cupList.size(); ++i) {
            std::swap(_goalPointList[i], _goalPointList[Random::Index(_goalPointList)]);
            _startPointList[i] = _cupList[i]->Position();
        }
        _shuffleLimit = _shuffleTime;
        --_shuffleCount;
        _state = State::Shuffle;
    }

    /// Each cup goes a share of the way that is left, so it speeds up as the pass ends.
    void ShuffleStep() {
        _shuffleLimit = std::max(0.f, _shuffleLimit - Time::Delta());
        // A pass of no time is over at once: 0 / 0 would put every cup at NaN.
        const float left = _shuffleTime > 0 ? _shuffleLimit / _shuffleTime : 0;
        // The shares multiply from frame to frame. In a pass of 1 second with frames of 0.1, left
        // is 0.9, 0.8 and 0.7, which leaves 0.9, 0.72 and 0.504 of the way. In the last frame left
        // is 0, so each cup arrives whatever the frame rate.
        for (std::size_t i = 0; i < _cupList.size(); ++i)
            _cupList[i]->SetPosition(Lerp(_goalPointList[i], _cupList[i]->Position(), left));
        if (_shuffleLimit > 0) return;

        PlaceBelowGoals(0);
        if (_shuffleCount > 0) {
            _waitTime = _shuffleSpan;
            _state = State::WaitShuffle;
        } else {
            _state = _downHeight != 0 ? State::Up : State::Rotate;
        }
    }

    /// Sinks until the first cup is `_downHeight` below where it began the last pass.
    void SinkStep() {
        for (const auto& cup : _cupList) cup->Move({0, -SINK_SPEED * Time::Delta()});
        // One cup can speak for all because they sink by the same step. With no cups the sinking
        // ends at once.
        if (!_cupList.empty() && _startPointList[0].y - _cupList[0]->Position().y < _downHeight) return;
        PlaceBelowGoals(_downHeight);
        _state = State::Rotate;
    }

    // The first cup to tip ends the turn for the whole row: the others are snapped over in the
    // same frame, and only then do the contents reappear.
    void TipStep() {
        bool isTipped = false;
        for (const auto& cup : _cupList) {
            const auto body = cup->Get<Rigidbody>();
            body->SetConstraints(ONLY_TURNING);
            if (HasTipped(*cup))
                isTipped = true;
            else
                body->SetAngularVelocity(_angularVelocity);
        }
        if (!isTipped) return;
        _state = State::End;
        for (const auto& cup : _cupList) HoldUpsideDown(*cup->Get<Rigidbody>());
        ShowContents(true);
    }

    // Writes exact places from the goals, so that the last frame's overshoot does not remain when
    // the sinking ends.
    void PlaceBelowGoals(float depth) {
        for (std::size_t i = 0; i < _cupList.size(); ++i) _cupList[i]->SetPosition(_goalPointList[i] - Vec2(0, depth));
    }

    // The contents are the first child of the spawner's object. Cups without a spawner, and
    // spawners that have no child, are passed over.
    void ShowContents(bool shown) {
        for (const auto& cup : _cupList)
            if (const auto spawner = cup->GetInChildren<UdonSpawn>())
                if (const auto strand = spawner->Object().Child(0)) strand->SetActive(shown);
    }

    // Shares its indices with the two point lists: entry i belongs to the same cup in all three,
    // so none may be reordered alone.
    std::vector<Ref<SceneObject>> _cupList;
    State _state = State::WaitStart;
    std::vector<Vec2> _startPointList;  // Where the cups began the last pass.
    std::vector<Vec2> _goalPointList;
    // Serves the first wait, and is refilled from _shuffleSpan between passes.
    float _waitTime = 2;
    float _shuffleTime = 0;
    float _shuffleLimit = 0;  // Seconds left in the pass.
    float _shuffleSpan = 0;
    int _shuffleCount = 0;  // Passes still to play.
    float _angularVelocity = 0;
    float _downHeight = 0;
};
REGISTER_COMPONENT(CupShuffler);

}  // namespace vermel
