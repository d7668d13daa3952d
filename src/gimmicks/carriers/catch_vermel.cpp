/*
 * Steps through catching, anchoring and shuttling, driven by flags that OnFrame() reads.
 * WatchDecoy() sets the flags as the decoy's top tip sinks past two heights, Close() drives the
 * gears in, and Anchor() joins the tip to the anchor body and starts the wait before the shuttle.
 * From then on OnFrame() runs only Shuttle(), which gives both gears and the anchor one velocity,
 * so they keep their spacing.
 */
#include "engine/physics/joint.h"
#include "gimmicks/balloons/drifting_carrier.h"
#include "play/strand/udon.h"

namespace vermel {

/// Two gears that snap shut on a falling decoy and then shuttle with it, letting strands in as they turn back.
class CatchVermel : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("anchorBody", _anchorBody);
        settings.Require("gear1", _gear1);
        settings.Require("gear2", _gear2);
        settings.Require("spawnVermelObj1", _spawnVermelObj1);
        settings.Require("spawnVermelObj2", _spawnVermelObj2);
        settings.Require("spawnVermelObjFake", _spawnVermelObjFake);
        settings.Add("catchSpeed", _catchSpeed);
        settings.Add("velocity", _velocity);
    }

    void OnStarted() override { _currentVelocity = _velocity; }

    void OnFrame() override {
        if (_isMove) return Shuttle();
        WatchDecoy();
        if (_isAnchor) Anchor();
        if (!_isCatch) return;
        Close(*_gear1, -1);
        Close(*_gear2, 1);
    }

private:
    // Heights of the decoy's top tip.
    static constexpr float CATCH_HEIGHT = 3.2f;
    static constexpr float ANCHOR_HEIGHT = 0.09f;
    // Distances from the middle.
    static constexpr float CLOSED_X = 1.52f;
    static constexpr float BITE_X = 1.5f;
    static constexpr float TURN_X = 1.1f;
    static constexpr float SPEED_RATE = 0.02f;
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr int UNSURE_TURNS = 2;

    void WatchDecoy() {
        if (!_fakeVermel) {
            _fakeVermel = _spawnVermelObjFake->GetInChildren<Udon>();
            return;
        }
        const float y = _fakeVermel->TopTip()->Position().y;
        _isCatch |= y <= CATCH_HEIGHT;
        _isAnchor |= y <= ANCHOR_HEIGHT;
    }

    void Anchor() {
        // Looked up under the spawner, not taken from _fakeVermel: once the decoy has moved under
        // an anchor body outside that spawner, it is no longer found here, which keeps it from
        // being anchored again during the wait.
        const auto decoy = _spawnVermelObjFake->GetInChildren<Udon>();
        if (!decoy || decoy->TopTip()->Get<DistanceJoint>()) return;
        _anchorBody->Object().SetPosition(decoy->TopTip()->Position());
        decoy->TopTip()->Add<FixedJoint>()->SetConnectedBody(_anchorBody);
        decoy->SetIsFake(true);
        decoy->Object().SetParent(_anchorBody->Object());
        _isCatch = false;
        Hold(*_gear1, -BITE_X);
        Hold(*_gear2, BITE_X);
        After(HOLD_SECONDS, [this] { _isMove = true; });
    }

    /// `side` is -1 for the left gear and 1 for the right.
    void Close(Rigidbody& gear, float side) const {
        // Multiplying by side lets one test serve both gears. For the left gear at x -4 the
        // product is 4, so it moves at +15 until the product is 1.52 or less.
        if (gear.Position().x * side > CLOSED_X)
            gear.SetVelocity(-side * _catchSpeed);
        else
            Hold(gear, side * CLOSED_X);
    }

    static void Hold(Rigidbody& gear, float x) {
        gear.SetVelocity({});
        gear.Object().SetPosition({x, gear.Position().y});
    }

    void Shuttle() {
        const float x = _anchorBody->Object().Position().x;
        _currentVelocity.x = TurnedBack(_currentVelocity.x, _velocity.x, SPEED_RATE, x, TURN_X);
        const int side = x > 0 ? 1 : -1;
        // _side changes only beyond 1.1, and the exchange differs once for each change of side, so
        // the many frames spent out there count as one turn. As it starts at 0, the first turn
        // counts on either side.
        if (std::abs(x) > TURN_X && std::exchange(_side, side) != side) BreakVermelJoint();
        for (const auto& body : {_gear1, _gear2, _anchorBody}) body->SetVelocity(_currentVelocity);
    }

    void BreakVermelJoint() {
        const bool isLucky = Random::Range(0, 2) == 1;
        // The first two turns depend on the draw; from the third on it no longer matters. Turns
        // alternate between the sides, so both objects have been switched on by the fourth.
        if (++_maxMove > UNSURE_TURNS || isLucky) (_side < 0 ? _spawnVermelObj2 : _spawnVermelObj1)->SetActive(true);
    }

    Ref<Rigidbody> _anchorBody;
    Ref<Rigidbody> _gear1;
    Ref<Rigidbody> _gear2;
    Ref<SceneObject> _spawnVermelObj1;
    Ref<SceneObject> _spawnVermelObj2;
    Ref<SceneObject> _spawnVermelObjFake;
    Vec2 _catchSpeed{15, 0};
    Vec2 _velocity{1.5f, 0};
    Vec2 _currentVelocity;
    Ref<Udon> _fakeVermel;
    bool _isCatch = false;
    bool _isAnchor = false;
    bool _isMove = false;
    int _side = 0;     // Of the last turn: -1 left, 1 right.
    int _maxMove = 0;  // Turns made.
};
REGISTER_COMPONENT(CatchVermel);

}  // namespace vermel
