/*
 * Balances two movements of a ring's pieces: each drag turns the ring and pushes the pieces
 * outwards, and each physics step draws them back in. _listCurve and _listStartupPos share their
 * indexes, so both must keep the same order and length. The starting places are taken once, before
 * the script begins to listen for drags.
 */
#include "common/fall_through_catcher.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Sideways drags, either way, turn a ring and push its pieces apart. Left alone, the pieces drift together again.
class StageBreakCircle : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("circleRigid", _circleRigid); }

    void OnStarted() override {
        _circleRigidPos = _circleRigid->Object().Position();
        _listCurve = _circleRigid->Object().Children();
        for (const auto& curve : _listCurve) _listStartupPos.push_back(curve->LocalPosition());
        FallThroughCatcher::Instance()->onDrag.Add(this, &StageBreakCircle::OnDrag);
    }

    void OnPhysicsStep() override {
        _circleRigid->Object().SetPosition(_circleRigidPos);
        for (std::size_t i = 0; i < _listCurve.size(); ++i) {
            SceneObject& curve = *_listCurve[i];
            // With a step of 0.02 seconds a piece closes in by 0.01 at a time, far less than
            // SNAP_DISTANCE, so it does not jump past its place. Within that distance it is set
            // exactly on its place, which also undoes small pushes.
            if (Distance(curve.LocalPosition(), _listStartupPos[i]) > SNAP_DISTANCE)
                PushOut(curve, -CLOSING_SPEED * Time::FixedStep());
            else
                curve.SetLocalPosition(_listStartupPos[i]);
        }
    }

private:
    static constexpr float SNAP_DISTANCE = 0.1f;
    static constexpr float CLOSING_SPEED = 0.5f;
    static constexpr float PUSH = 0.2f;

    static void PushOut(SceneObject& curve, float distance) {
        curve.SetLocalPosition(curve.LocalPosition() + Normalized(curve.LocalPosition()) * distance);
    }

    void OnDrag(Vec2 delta) {
        // At a step of 0.02 seconds, a drag of -50 gives an effort of 1: one degree of turn and a
        // push of 0.2. From rest, drags that total less than 25 between two physics steps push
        // less than 0.1 and are snapped back.
        const float effort = std::abs(delta.x) * Time::FixedStep();
        _circleRigid->MoveRotation(_circleRigid->Angle() + effort);
        for (const auto& curve : _listCurve) PushOut(*curve, effort * PUSH);
    }

    Ref<Rigidbody> _circleRigid;
    Vec2 _circleRigidPos;
    std::vector<Ref<SceneObject>> _listCurve;
    std::vector<Vec2> _listStartupPos;
};
REGISTER_COMPONENT(StageBreakCircle);

}  // namespace vermel
