/*
 * Runs one routine at start that tweens a holder to two stops in turn and switches a spawner on in
 * between. The tweens are started but not awaited, so the waits alone keep the steps in order, and
 * a longer tween needs a longer wait after it.
 */
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// A holder of knives slides in, the strand spawner is shown, and the holder moves on.
class Stage5Knife : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("knifeParent", _knifeParent);
        settings.Add("fromPos", _fromPos);
        settings.Add("toPos1", _toPos1);
        settings.Add("toPos2", _toPos2);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void Expose(Operations& operations) override {
        operations.Add("SetFromToThisPositon", this, &Stage5Knife::SetFromToThisPositon);
        operations.Add("SetCurrentToThisPositon", this, &Stage5Knife::SetCurrentToThisPositon);
        operations.Add("SetCurrentToThisPositon2", this, &Stage5Knife::SetCurrentToThisPositon2);
    }

    void OnStarted() override { Start(GameStart()); }

    // For authoring: each takes over where the holder stands.
    void SetFromToThisPositon() { _fromPos = _knifeParent->Position(); }
    void SetCurrentToThisPositon() { _toPos1 = _knifeParent->Position(); }
    void SetCurrentToThisPositon2() { _toPos2 = _knifeParent->Position(); }

private:
    Routine GameStart() {
        co_await Seconds(1);
        Tween::MoveTo(*_knifeParent, _toPos1, 2).With(Ease::OutBack);
        // Counts from the start of the two-second slide, so the holder rests for about a second:
        // it sets off at 1, arrives at 3, and the spawner comes on at 4.
        co_await Seconds(3);
        _udonSpawn->Object().SetActive(true);
        co_await Seconds(0.05f);
        Tween::MoveTo(*_knifeParent, _toPos2, 0.6f).With(Ease::InSine);
    }

    Ref<SceneObject> _knifeParent;
    Vec2 _fromPos;
    Vec2 _toPos1;
    Vec2 _toPos2;
    Ref<UdonSpawn> _udonSpawn;
};
REGISTER_COMPONENT(Stage5Knife);

}  // namespace vermel
