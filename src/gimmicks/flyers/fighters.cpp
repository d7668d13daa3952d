/*
 * Flies a group of fighters to their posts, then lets the group sway and shoot. Each Fighter runs
 * through its states by itself, on timers that start from the settings. Fighters only asks whether
 * each one has ended; from then on it moves its own object sideways, reverses at set times and
 * draws a fighter to fire on a second timer. Pausing stops both classes before any timer runs.
 */
#include <numeric>

#include "app/skin_data.h"
#include "common/show_at.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite_renderer.h"
#include "play/pieces/pausing_object.h"

namespace vermel {

/// A small craft that flies in nose first, circles, takes up its post and turns nose down.
class Fighter : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("moveDistance", _moveDistance);
        settings.Add("waitTime", _waitTime);
        settings.Add("firstMoveTime", _firstMoveTime);
        settings.Add("rotateTime", _rotateTime);
        settings.Add("angle", _angle);
        settings.Add("rotationSpeed", _rotationSpeed);
    }

    void OnCreated() override { _goalPoint = Object().Position() + _moveDistance; }

    void OnFrame() override {
        if (_isPausing) return;
        switch (_state) {
            case State::Wait: CountDown(_waitTime, State::FirstMove); break;
            case State::FirstMove:
                FirstMove();
                CountDown(_firstMoveTime, State::Rotate);
                break;
            case State::Rotate:
                RotateMove();
                CountDown(_rotateTime, State::MoveToGoal);
                break;
            case State::MoveToGoal: MoveToGoal(); break;
            case State::End: Rotate(NOSE_DOWN); break;
        }
    }

    void OnDrawMarks(Marks& marks) override { marks.Circle(_goalPoint, 0.2f, {1, 0, 0, 0.5f}); }

    bool IsEnd() const { return _state == State::End; }

private:
    enum class State { Wait, FirstMove, Rotate, MoveToGoal, End };

    static constexpr float MOVE_SPEED = 5;
    static constexpr float TURN_RATE = 10;  // Of the blend toward its heading, a second.
    static constexpr float NOSE_DOWN = 180;

    // Uses up the setting itself, so each timer serves once. A time of 0 still gives its state one
    // frame, since the check comes last.
    void CountDown(float& seconds, State next) {
        if ((seconds -= Time::Delta()) <= 0) _state = next;
    }

    void Move(Vec2 movePoint) {
        const Vec2 course = Normalized(movePoint - Object().Position());
        // At angle 0 the nose points up, a heading of 90, hence the 90 taken off.
        Rotate(AngleOf(course) - 90);
        Object().Move(course * MOVE_SPEED * Time::Delta());
    }

    void Rotate(float rotateAngle) {
        Object().SetAngle(BlendRotation(Object().Angle(), rotateAngle, TURN_RATE * Time::Delta()));
    }

    /// Slides sideways to the column of its post.
    void FirstMove() { Move({_goalPoint.x, Object().Position().y}); }

    /// Flies a circle.
    void RotateMove() {
        // A heading that turns at a steady rate makes a circle with a radius of speed over rate:
        // at 2 radians a second, 5 / 2 = 2.5 units.
        _angle += _rotationSpeed * Time::Delta();
        Move(Object().Position() + Direction(Degrees(_angle)));
    }

    void MoveToGoal() {
        const Vec2 before = Object().Position();
        Move(_goalPoint);
        // The point 2 * now - before is where an equal step would lead next. While that is no
        // farther from the post, the flight goes on; otherwise the craft snaps to it. With steps
        // of 0.1, it flies on with 0.06 left (0.04 after the next) and snaps with 0.04 left (0.06
        // after the next).
        const Vec2 now = Object().Position();
        // A craft that starts on its very post has no course to take.
        if (now != _goalPoint && Distance(_goalPoint, now) >= Distance(_goalPoint, 2.f * now - before)) return;
        Object().SetPosition(_goalPoint);
        _state = State::End;
    }

    State _state = State::Wait;
    Vec2 _moveDistance;
    Vec2 _goalPoint;
    float _waitTime = 0;
    float _firstMoveTime = 0;
    float _rotateTime = 0;
    float _angle = 0;          // Radians.
    float _rotationSpeed = 0;  // Radians a second.
};
REGISTER_COMPONENT(Fighter);

/// Sways the fighters below it once all are at their posts, and has them fire in turn. One shot, drawn at the start, is
/// the strand that the fighter carries.
///
/// Of a fighter's direct children, the one with a picture is its beam and the one without holds its strand.
class Fighters : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("moveSpeed", _moveSpeed);
        settings.Add("moveTime", _moveTime);
        settings.Add("fireSpan", _fireSpan);
        settings.Add("fireLimit", _fireLimit);
        settings.AddRange("shotUdonNoMin", _shotUdonNoMin, "shotUdonNoMax", _shotUdonNoMax);
    }

    void OnCreated() override {
        _fighterList = Object().GetAllInChildren<Fighter>();
        // The first leg is half as long, so the group sways about the place where it started: with
        // a speed of 1 and a time of 4, it goes 2 to the right, then 4 to the left.
        _moveLimit = _moveTime / 2;
        _shotUdonNo = Random::Range(_shotUdonNoMin, _shotUdonNoMax);
    }

    void OnFrame() override {
        if (!CanMove()) return;
        Object().SetLocalPosition(Object().LocalPosition() + Vec2(_moveSpeed * Time::Delta(), 0));
        if ((_moveLimit -= Time::Delta()) <= 0) {
            _moveLimit = _moveTime;
            _moveSpeed = -_moveSpeed;
        }
        if ((_fireLimit -= Time::Delta()) <= 0) {
            _fireLimit = _fireSpan;
            Fire();
        }
    }

private:
    static constexpr Vec2 BEAM_FORCE{0, -500};
    static constexpr float HOLD_SECONDS = 0.5f;

    bool CanMove() const {
        return !_isPausing && std::ranges::all_of(_fighterList, [](const auto& fighter) { return fighter->IsEnd(); });
    }

    const SceneObject& DrawAttacker() {
        // Refilled only when empty, so every fighter fires once before one fires again: of 0, 1
        // and 2, a draw of 1 leaves 0 and 2.
        if (_attackerNoList.empty()) {
            _attackerNoList.resize(_fighterList.size());
            std::iota(_attackerNoList.begin(), _attackerNoList.end(), 0);
        }
        const int attacker = Random::Pick(_attackerNoList);
        std::erase(_attackerNoList, attacker);
        return _fighterList[attacker]->Object();
    }

    void Fire() {
        Ref<SceneObject> beam, holder;
        for (const auto& child : DrawAttacker().Children()) {
            const auto picture = child->Get<SpriteRenderer>();
            if (picture) picture->SetSprite(SkinData::Beam());
            (picture ? beam : holder) = child;
        }
        // The count goes on below 0, so just one shot matches: from 2, two beams are fired, then
        // the strand, then beams again.
        if (_shotUdonNo-- != 0) {
            ShowCopyAt(beam, beam->Position())->Get<Rigidbody>()->AddForce(BEAM_FORCE);
            return;
        }
        // Shown while still on the fighter, the strand sways along for half a second, then moves
        // to the group's parent and no longer follows.
        holder->SetActive(true);
        After(HOLD_SECONDS, [this, holder] { holder->SetParent(Object().Parent()); });
    }

    std::vector<Ref<Fighter>> _fighterList;
    float _moveSpeed = 0;
    float _moveTime = 0;
    float _moveLimit = 0;
    float _fireSpan = 0;
    float _fireLimit = 0;
    int _shotUdonNoMin = 0;
    int _shotUdonNoMax = 0;
    int _shotUdonNo = 0;
    std::vector<int> _attackerNoList;
};
REGISTER_COMPONENT(Fighters);

}  // namespace vermel
