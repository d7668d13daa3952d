#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "common/scene_object_extension.h"
#include "common/transform_extension.h"
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Deletes a strand that strikes it, without ending the level, and shows its bars after any tip's touch.
class StageZigZagLine : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("listBar", _listBar);
        settings.Add("listSpawn", _listSpawn);
    }

    void OnContactEnter(const Contact& contact) override {
        if (contact.other.Object().NameContains("Tip")) Destroy(contact.other.Object().Parent());
        OnTriggerEnter(contact.other);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.Object().NameContains("Tip")) Start(StartShowBar());
    }

    Routine StartShowBar() {
        co_await Seconds(0.1f);
        for (const auto& bar : _listBar) bar->SetActive(true);
    }

private:
    std::vector<Ref<SceneObject>> _listBar;
    std::vector<Ref<UdonSpawn>> _listSpawn;
};
REGISTER_COMPONENT(StageZigZagLine);

/// Takes its props away half a second after anything first enters its area.
class StageCurveMove : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("props", props); }

    void OnTriggerEnter(Collider&) override {
        if (!std::exchange(_wasTrigger, true)) Start(DestroyProps());
    }

    Routine DestroyProps() {
        co_await Seconds(0.5f);
        for (const auto& prop : props) Destroy(prop);
    }

private:
    std::vector<Ref<SceneObject>> props;
    bool _wasTrigger = false;
};
REGISTER_COMPONENT(StageCurveMove);

/// Waits at a random x. Whatever touches it uses it up, and moves a rope to another layer.
class StageRopeShaking : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("rope", rope); }
    void OnEnabled() override { TransformExtension::SetPositionX(Object(), Random::Range(0.f, 2.5f)); }

    void OnTriggerEnter(Collider&) override {
        SceneObjectExtension::SetLayerInChildren(rope, LayerNo::UDON2);
        Destroy(Object());
    }

private:
    Ref<SceneObject> rope;
};
REGISTER_COMPONENT(StageRopeShaking);

}  // namespace vermel
