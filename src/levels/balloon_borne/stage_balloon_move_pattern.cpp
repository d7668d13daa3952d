/*
 * After a wait, the level's balloon gets a follower aimed at a target object, and the target then
 * runs a curve through the listed points. The balloon itself is not tweened here; it trails the
 * target. When the curve ends, the balloon bursts.
 */
#include "engine/tween/tween.h"
#include "gimmicks/balloons/ballon.h"
#include "gimmicks/movers/followers.h"

namespace vermel {

/// Leads the level's balloon along a curve through points, and bursts it at the end.
class StageBalloonMovePattern : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("targetMove", _targetMove);
        settings.Add("pattermList", _pattermList);
        settings.Require("listPoints", _listPoints);
        settings.AddRange("moveDurationMin", _moveDurationMin, "moveDurationMax", _moveDurationMax);
        settings.Add("waitDuration", _waitDuration);
    }

    void Expose(Operations& operations) override {
        operations.Add("FindListPoints", this, &StageBalloonMovePattern::FindListPoints);
    }

    void OnStarted() override { Start(TakeBalloon()); }

    // Replaces the list with the parent's children. Without a parent the list stays as it is.
    void FindListPoints() {
        if (_pattermList) _listPoints = _pattermList->Children();
    }

private:
    Routine TakeBalloon() {
        co_await Seconds(_waitDuration);
        co_await EndOfFrame();
        const auto ballon = FindFirst<Ballon>();
        if (ballon) ballon->Object().Add<NGRigidFollow>()->SetTargetFollow(_targetMove);
        StartMove(ballon);
    }

    void StartMove(Ref<Ballon> ballon) {
        // The target jumps to the first point, so the curve is given only the rest: four points
        // make a path of three. At least one point is needed, as at(0) throws on an empty list.
        _targetMove->SetPosition(_listPoints.at(0)->Position());
        std::vector<Vec2> onward;
        for (std::size_t i = 1; i < _listPoints.size(); ++i) onward.push_back(_listPoints[i]->Position());
        Tween::Follow(*_targetMove, onward, PathKind::CatmullRom, Random::Range(_moveDurationMin, _moveDurationMax))
            .With(Ease::Linear)
            .Then([ballon] {
                // The balloon may have gone during the flight, so the reference is tested again.
                if (ballon) ballon->BallonExplosive();
            });
    }

    Ref<SceneObject> _targetMove;
    Ref<SceneObject> _pattermList;
    std::vector<Ref<SceneObject>> _listPoints;
    float _moveDurationMin = 0;
    float _moveDurationMax = 0;
    float _waitDuration = 0.1f;
};
REGISTER_COMPONENT(StageBalloonMovePattern);

}  // namespace vermel
