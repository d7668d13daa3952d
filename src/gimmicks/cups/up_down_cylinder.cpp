/*
 * Steps a body at constant speed between 0.75 above and 0.75 below its starting height, so a
 * stroke of 1.5 takes about half a second.
 */
#include "engine/physics/rigidbody.h"
#include "play/skin_effects/cylinder_effect_hard_water_control.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// Pumps a cup up and down. The water skin splashes at each turn.
class UpDownCylinder : public Component {
public:
    void OnStarted() override {
        _body = Get<Rigidbody>();
        _maxY = _body->Position().y + STROKE / 2;
        _minY = _maxY - STROKE;
        // Read once, so a skin chosen later does not change the splashes of this cup.
        CurrentCylinderID = UserData::SkinCylinder();
    }

    void OnPhysicsStep() override {
        const Vec2 position = _body->Position();
        _body->MovePosition(position + Vec2(0, float(_direction) * SPEED * Time::FixedStep()));
        // Tests the height from before this step's move, and only the limit ahead. A cup that has
        // overshot the top therefore turns once, and does not flip back while it is still above
        // it.
        if (_direction > 0 ? position.y <= _maxY : position.y >= _minY) return;
        _direction = -_direction;
        if (CurrentCylinderID != CommonDefine::CylinderSkinWater) return;
        if (const auto water = FindFirst<CylinderEffectHardWaterControl>()) water->SpawnWaterWhenMove1(Random::Coin());
    }

private:
    static constexpr float STROKE = 1.5f;
    static constexpr float SPEED = 3;

    float _maxY = 0;
    float _minY = 0;
    Ref<Rigidbody> _body;
    int _direction = 1;
    int CurrentCylinderID = 0;
};
REGISTER_COMPONENT(UpDownCylinder);

}  // namespace vermel
