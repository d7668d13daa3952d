/*
 * Overrides the cup's drag settings for one level and, with a pause time, keeps drags from moving
 * it until that time has passed.
 */
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// Sets how the cup on its object follows drags in one level, and can hold it still at first.
class UdonCylinderHelper : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("factorMove", _factorMove);
        settings.Add("factorMoveY", _factorMoveY);
        settings.Add("upperLimit", _upperLimit);
        settings.Add("pauseTime", _pauseTime);
    }

    void OnCreated() override {
        _udonCylinder = Get<UdonCylinder>();
        if (!_udonCylinder) return;
        _udonCylinder->SetUpperLimit(_upperLimit);
        SetMovable(_pauseTime == 0);
    }

    void OnStarted() override {
        // A pause time of 0 needs no timer, since OnCreated has made the cup movable already.
        if (_udonCylinder && _pauseTime != 0) After(_pauseTime, [this] { SetMovable(true); });
    }

private:
    // Holding works through zero factors: drags still arrive but are multiplied by 0, so the drag
    // control stays attached and its events go on.
    void SetMovable(bool isMovable) {
        _udonCylinder->SetFactorMove(isMovable ? _factorMove : 0);
        _udonCylinder->SetFactorMoveY(isMovable ? _factorMoveY : 0);
    }

    float _factorMove = 1;
    float _factorMoveY = 1;
    float _upperLimit = UdonCylinder::UPPER_LIMIT;
    float _pauseTime = 0;
    Ref<UdonCylinder> _udonCylinder;
};
REGISTER_COMPONENT(UdonCylinderHelper);

}  // namespace vermel
