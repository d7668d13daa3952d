/*
 * Repeats a beat of rest, camera shake and shown pieces for as long as its routine runs. Each beat
 * first asks the game manager whether play is on, and if not, rests again with the pieces hidden.
 * With the water skin, a second routine sprays alongside without delaying the beat.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "play/game_manager.h"
#include "play/skin_effects/cylinder_effect_hard_water_control.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// Shakes the camera at a steady beat while the level plays, and shows some pieces with each shake.
class StageAction : public Component {
public:
    enum class ActionType { Shake };

    void Describe(Settings& settings) override {
        settings.Add("actionType", _actionType);
        settings.Add("listObjShake", _listObjShake);
        settings.Add("isLoop", isLoop);
    }

    void OnStarted() override {
        // The routine first uses _camera after its rest of 0.9 s, so the search below is done by
        // then.
        if (_actionType == ActionType::Shake) Start(StartShakeAction());
        for (const auto& camera : FindAll<Camera>())
            if (camera->Object().NameContains("MainCamera")) _camera = camera;
    }

    /// The beat always repeats, whatever this says.
    bool isLoop = false;

private:
    static constexpr float REST_SECONDS = 0.9f;
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float SHAKE_SECONDS = 0.6f;
    static constexpr float SHAKE_STRENGTH = 0.3f;
    static constexpr int VIBRATO = 30;
    static constexpr float SPRAY_INTERVAL = 0.2f;

    // A full beat takes 1.4 s: 0.9 s hidden and 0.5 s shown. The shake lasts 0.6 s, so it runs 0.1
    // s into the next rest.
    Routine StartShakeAction() {
        for (;;) {
            ShowPieces(false);
            co_await Seconds(REST_SECONDS);
            if (!GameManager::Instance()->IsPlayingGame()) continue;
            if (_camera) Tween::Shake(_camera->Object(), {SHAKE_STRENGTH, 0}, VIBRATO, SHAKE_SECONDS);
            if (UserData::SkinCylinder() == CommonDefine::CylinderSkinWater) Start(SprayBothSides());
            ShowPieces(true);
            co_await Seconds(SHOW_SECONDS);
        }
    }

    Routine SprayBothSides() {
        const auto water = FindFirst<CylinderEffectHardWaterControl>();
        if (!water) co_return;
        const bool isLeftFirst = Random::Coin();
        for (const bool isFirst : {true, false}) {
            co_await Seconds(SPRAY_INTERVAL);
            // The argument is true then false when the coin gives true, and false then true
            // otherwise. The reference is tested again because the effect may vanish during the
            // wait.
            if (water) water->SpawnWaterWhenMove(isFirst == isLeftFirst);
        }
    }

    void ShowPieces(bool areShown) {
        for (const auto& piece : _listObjShake) piece->SetActive(areShown);
    }

    ActionType _actionType = ActionType::Shake;
    std::vector<Ref<SceneObject>> _listObjShake;
    Ref<Camera> _camera;
};
REGISTER_COMPONENT(StageAction);

}  // namespace vermel
