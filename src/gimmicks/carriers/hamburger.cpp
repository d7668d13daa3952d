/*
 * Turns the cup's movement into pushes on a stack while the spawner has a balloon. The parts stay
 * kinematic until the first move beyond the threshold, when Shake() makes them dynamic and
 * releases the strand; that happens once, but the pushes come with every such move.
 */
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// A stack that holds a strand until the cup first moves, and is shaken by every move.
class Hamburger : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rigidbodies", _rigidbodies);
        settings.Require("bottomBody", _bottomBody);
        settings.Require("udonSpawn", _udonSpawn);
        settings.Require("udonCylinderBody", _udonCylinderBody);
        settings.Add("scaleDistanceRatio", _scaleDistanceRatio);
    }

    void OnCreated() override {
        _previousCylinderPosition = _udonCylinderBody->Position();
        for (const auto& part : _rigidbodies) part->SetType(BodyType::Kinematic);
    }

    void OnPhysicsStep() override {
        const Vec2 cup = _udonCylinderBody->Position();
        if (_udonSpawn->Ballon()) {
            // Smaller moves add up.
            if (Distance(cup, _previousCylinderPosition) <= LEAST_MOVE) return;
            Shake((cup - _previousCylinderPosition) * _scaleDistanceRatio);
        }
        // While the spawner has no balloon, the stored position just follows the cup, so that
        // travel does not arrive later as one big shake.
        _previousCylinderPosition = cup;
    }

private:
    static constexpr float LEAST_MOVE = 0.01f;
    static constexpr float PUSH = 330;  // For each unit moved and of mass.

    void Shake(Vec2 move) {
        if (!std::exchange(_isDisconnect, true)) {
            for (const auto& part : _rigidbodies) part->SetType(BodyType::Dynamic);
            _udonSpawn->Release();
        }
        // Scaling by mass gives the parts equal acceleration. A cup move of 0.5 becomes 0.1 at the
        // default ratio, so a part of mass 2 gets a force of 66 and the bottom body shifts by 0.1.
        for (const auto& part : _rigidbodies) part->AddForce(move * part->Mass() * PUSH);
        _bottomBody->MovePosition(_bottomBody->Position() + move);
    }

    std::vector<Ref<Rigidbody>> _rigidbodies;
    Ref<Rigidbody> _bottomBody;
    Ref<FixingUdonSpwan> _udonSpawn;
    Ref<Rigidbody> _udonCylinderBody;
    float _scaleDistanceRatio = 0.2f;
    Vec2 _previousCylinderPosition;
    bool _isDisconnect = false;
};
REGISTER_COMPONENT(Hamburger);

}  // namespace vermel
