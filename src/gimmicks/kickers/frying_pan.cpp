/*
 * Moves a pan by setting its body's velocity at each physics step. It shakes about its start
 * position until `TipOver` switches the state; from then on it is pinned there and turned to 90
 * degrees. The plain pan ignores `DestroySelf`, while the frying pan answers it by tipping over.
 * One collider serves the shaking and the other the tipped pan; during the turn neither is
 * enabled.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/pieces/delay_destroy.h"

namespace vermel {

/// A pan that is shaken from side to side for as long as it exists.
class PanController : public DelayDestroy {
public:
    enum class State { Shake, Drop };

    void Describe(Settings& settings) override {
        DelayDestroy::Describe(settings);
        settings.Require("colliderInMoving", _colliderInMoving);
        settings.Require("colliderInStoped", _colliderInStoped);
        settings.Add("moveDistance", _moveDistance);
        settings.Add("moveSpeed", _moveSpeed);
        settings.Add("dropSpeed", _dropSpeed);
    }

    void OnCreated() override {
        DelayDestroy::OnCreated();
        _rigidbody2D = Get<Rigidbody>();
        _initialPostion = Object().Position();
        // Needs the body fetched above, as the speed is scaled by its mass: a move speed of 2 on a
        // mass of 3 gives 6, leftwards first.
        _velocityLast = {-Speed(), 0};
        _colliderInMoving->SetEnabled(true);
        _colliderInStoped->SetEnabled(false);
    }

    void OnPhysicsStep() override {
        // Cleared first, so a pausing pan stands still, and the turn in `Drop` has to be renewed
        // at each step.
        _rigidbody2D->SetVelocity({});
        _rigidbody2D->SetAngularVelocity(0);
        if (!_isPausing) _state == State::Shake ? Shake() : Drop();
    }

    void DestroySelf() override {}

protected:
    void TipOver() {
        _state = State::Drop;
        _rigidbody2D->SetConstraints({.freezeX = true, .freezeY = true});
        _colliderInMoving->SetEnabled(false);
    }

private:
    static constexpr float TIPPED = 90;

    float Speed() const { return _moveSpeed * _rigidbody2D->Mass(); }

    void Shake() {
        const float offset = _rigidbody2D->Position().x - _initialPostion.x;
        // The direction is tested too, so a pan still beyond the limit on its way back isn't
        // turned round again. From x = 5 with a distance of 2 it runs between about 3 and 7.
        if (_velocityLast.x > 0 && offset > _moveDistance)
            _velocityLast.x = -Speed();
        else if (_velocityLast.x < 0 && offset < -_moveDistance)
            _velocityLast.x = Speed();
        _rigidbody2D->SetVelocity(_velocityLast);
    }

    void Drop() {
        const float angle = WrapDegrees(_rigidbody2D->Angle());
        const bool isTipped = angle >= TIPPED && angle < 2 * TIPPED;
        // Written at the start position, so a pan tipped in mid-shake goes back there. An angle of
        // 95 is set back to 90, while 85 is left to turn on.
        Object().SetPose(_initialPostion, isTipped ? TIPPED : angle);
        if (isTipped)
            _colliderInStoped->SetEnabled(true);
        else
            _rigidbody2D->SetAngularVelocity(_dropSpeed);
    }

    Ref<Rigidbody> _rigidbody2D;
    Ref<PolygonCollider> _colliderInMoving;
    Ref<PolygonCollider> _colliderInStoped;
    State _state = State::Shake;
    Vec2 _initialPostion;
    float _moveDistance = 0;
    float _moveSpeed = 0;
    float _dropSpeed = 0;
    Vec2 _velocityLast;
};
REGISTER_COMPONENT(PanController);

/// A shaken pan that tips over and drops what it holds when its lifetime is over.
class FryingPan : public PanController {
public:
    void DestroySelf() override { TipOver(); }
};
REGISTER_COMPONENT(FryingPan);

}  // namespace vermel
