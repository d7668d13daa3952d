#include "common/show_at.h"
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Shows each shot of the spawner beside it: the barrel squashes, and a puff appears at the muzzle.
class ShotKick : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("barrel", _barrel);
        settings.Require("muzzle", _muzzle);
        settings.Require("puff", _puff);
    }

    void OnCreated() override {
        UdonSpawn::OnUdonSpawn.Add(this, [this](Ref<SceneObject> strand) {
            if (strand->IsWithin(Object())) Kick();
        });
    }

private:
    void Kick() {
        _barrel->SetLocalScale({0.8f, 1.25f});
        Tween::ScaleTo(*_barrel, 1.f, 0.45f).With(Ease::OutElastic);
        ShowCopyAt(_puff, _muzzle->Position());
    }

    Ref<SceneObject> _barrel;
    Ref<SceneObject> _muzzle;
    Ref<SceneObject> _puff;
};
REGISTER_COMPONENT(ShotKick);

}  // namespace vermel
