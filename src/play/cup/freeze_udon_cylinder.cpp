#include "common/fall_through_catcher.h"
#include "play/cup/udon_base.h"

namespace vermel {

/// A cup that stays put while drags push other bodies.
class FreezeUdonCylinder : public UdonBase {
public:
    void Describe(Settings& settings) override {
        UdonBase::Describe(settings);
        settings.Add("listBody", _listBody);
        settings.Add("factorMove", _factorMove);
        settings.Add("factorMoveY", _factorMoveY);
        settings.Add("upperLimit", _upperLimit);
    }

    void OnStarted() override {
        _initialPosY = Object().Position().y;
        FallThroughCatcher::Instance()->onDrag.Add(this, &FreezeUdonCylinder::OnDrag);
    }

    void OnDrag(Vec2 delta) {
        if (Time::Scale() == 0) return;  // Pushes would pile up through a pause.
        // A pushed body may have gone with its piece, and the others are still pushed.
        for (const auto& body : _listBody)
            if (body) body->AddForce(delta * Vec2(_factorMove, _factorMoveY) * body->Mass() * MOVE_SPEED);
    }

    void SetFactorMove(float factor) { _factorMove = factor; }
    void SetFactorMoveY(float factor) { _factorMoveY = factor; }
    void SetUpperLimit(float limit) { _upperLimit = limit; }

private:
    std::vector<Ref<Rigidbody>> _listBody;
    float _factorMove = 1;
    float _factorMoveY = 1;
    float _upperLimit = 0.5f;  // Has no effect on a cup that does not move.
};
REGISTER_COMPONENT(FreezeUdonCylinder);

}  // namespace vermel
