#include "gimmicks/movers/followers.h"
#include "levels/arcade/cup_switch.h"
#include "play/game_manager.h"

namespace vermel {

/// A bar follows the cup until a switch stops and tilts it. From then on there are five seconds to clear the level.
class StageBarFlCylinder : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("rigidBar", _rigidBar); }

    void ActiveSwitch() {
        if (const auto follower = _rigidBar->Get<NGRigidFollow>()) follower->SetEnabled(false);
        _rigidBar->SetVelocity({});
        Tween::LocalRotateTo(_rigidBar->Object(), TILT, 0.2f);
        Start(CallGameOver());
    }

private:
    static constexpr float TILT = 10;
    static constexpr float SECONDS_TO_CLEAR = 5;

    Routine CallGameOver() {
        co_await Seconds(SECONDS_TO_CLEAR);
        GameManager::Instance()->GameEnd(false);
    }

    Ref<Rigidbody> _rigidBar;
};
REGISTER_COMPONENT(StageBarFlCylinder);

/// The switch that stops the following bar.
class StageBarFlCylinder_Switch : public CupSwitch {
public:
    void Describe(Settings& settings) override { settings.Require("stageManager", _stageManager); }

private:
    void OnPressed() override { _stageManager->ActiveSwitch(); }

    Ref<StageBarFlCylinder> _stageManager;
};
REGISTER_COMPONENT(StageBarFlCylinder_Switch);

}  // namespace vermel
