#include "common/time_extension.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "levels/playback/blinking_sign.h"
#include "play/game_manager.h"

namespace vermel {

/// From the first tip in its trigger to the level's end, time runs half as fast again and the water rushes.
class StageFastForward : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("fastFowardMark", _fastFowardMark);
        settings.Require("waterEffector", _waterEffector);
    }

    void OnStarted() override {
        _fastFowardMark->SetActive(false);
        _shouldActiveFastState = true;
        GameManager::Instance()->OnGameEnd.Add(this, &StageFastForward::OnGameEnd);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.Object().NameContains("Tip") && std::exchange(_shouldActiveFastState, false)) ActiveFastState();
    }

    void OnDestroyed() override {
        if (_fastFowardMark) Tween::KillAll(*_fastFowardMark);
    }

    void ActiveFastState() {
        StartBlinking(*_fastFowardMark, 0.3f);
        _waterEffector->SetFlowMagnitude(RUSHING_FLOW);
        TimeExtension::SetTimeScale(SPEED_UP * Time::Scale());
    }

    void OnGameEnd(bool /*result*/) {
        _shouldActiveFastState = false;  // Nothing would undo a speed-up that began after the end.
        StopBlinking(*_fastFowardMark);
        TimeExtension::RestoreTimeScale();
        Time::SetScale(1);
    }

private:
    static constexpr float RUSHING_FLOW = 2000;
    static constexpr float SPEED_UP = 1.5f;

    Ref<SceneObject> _fastFowardMark;
    Ref<BuoyancyEffector> _waterEffector;
    bool _shouldActiveFastState = false;
};
REGISTER_COMPONENT(StageFastForward);

}  // namespace vermel
