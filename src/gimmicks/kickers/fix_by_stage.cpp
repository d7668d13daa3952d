#include "engine/physics/rigidbody.h"
#include "gimmicks/kickers/pan.h"
#include "play/pieces/ng_follow.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A level's own adjustment: the force of its pans, or a spotlight that follows each new strand down to this trigger.
class FixByStage : public Component {
public:
    enum class FixType { None, ForvalueForPan, SplotLightFollow };

    void Describe(Settings& settings) override {
        settings.Add("fixType", fixType);
        settings.Add("panValue", _panValue);
        settings.Add("spotLightObj", _spotLightObj);
    }

    void OnEnabled() override { UdonSpawn::OnUdonSpawn.Add(this, &FixByStage::SpawnUdon); }
    void OnDisabled() override { UdonSpawn::OnUdonSpawn.Remove(this); }
    void OnStarted() override { Start(Arm()); }

    void OnTriggerEnter(Collider& other) override {
        // The spotlight's presence too, as a level may leave it unset, and a tip would then reach for nothing.
        if (!_shouldActive || !HasSpotlight() || !other.Object().NameContains("Tip")) return;
        _shouldActive = false;
        Destroy(_spotLightObj->Get<NgFollow>());
        FadeSpotlight(0, 0.2f);
    }

    void SpawnUdon(Ref<SceneObject> strand) {
        if (!HasSpotlight()) return;
        const auto bodies = strand->GetAllInChildren<Rigidbody>();
        SceneObject& middle = bodies.at(bodies.size() / 2)->Object();
        _spotLightObj->SetPosition(middle.Position());
        _spotLightObj->Add<NgFollow>()->SetTarget(middle, false);
        FadeSpotlight(1, 0.5f);
    }

private:
    bool HasSpotlight() const { return fixType == FixType::SplotLightFollow && _spotLightObj; }

    Routine Arm() {
        co_await EndOfFrame();  // The pans have set their usual force by then.
        _shouldActive = true;
        if (fixType == FixType::ForvalueForPan)
            for (const auto& pan : FindAll<Pan>()) pan->UpdateForceValue(_panValue);
    }

    void FadeSpotlight(float alpha, float seconds) {
        AlphaTween::Begin(*_spotLightObj, seconds, alpha);
        for (const auto& part : _spotLightObj->Children()) AlphaTween::Begin(*part, seconds, alpha);
    }

    FixType fixType = FixType::None;
    Vec2 _panValue;
    Ref<SceneObject> _spotLightObj;
    bool _shouldActive = false;
};
REGISTER_COMPONENT(FixByStage);

}  // namespace vermel
