/*
 * Alters strands from outside their spawners, in two independent components that each wait for the
 * end of a frame first. `AdjustWhenUdonSpawn` then listens to the spawn event that all spawners
 * share, and sets the scale of each new strand's pictures. `AddForceAllTipUdon` instead looks
 * again and again until a strand exists, pushes it and ends.
 */
#include "engine/render/sprite_renderer.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Sets the thickness of every strand that is made after the level's first frame.
class AdjustWhenUdonSpawn : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("scaleFactor", _scaleFactor); }
    void OnStarted() override { Start(Listen()); }
    // The event is static and does not go away with this component, so the handler has to be taken
    // off here.
    void OnDisabled() override { UdonSpawn::OnUdonSpawn.Remove(this); }

    void SpawnUdon(Ref<SceneObject> strand) {
        // The scale is set, not multiplied, so a second call for the same strand changes nothing.
        for (const auto& picture : strand->GetAllInChildren<SpriteRenderer>())
            picture->Object().SetLocalScale(_scaleFactor);
    }

private:
    Routine Listen() {
        co_await EndOfFrame();
        UdonSpawn::OnUdonSpawn.Add(this, &AdjustWhenUdonSpawn::SpawnUdon);
    }

    float _scaleFactor = 1;
};
REGISTER_COMPONENT(AdjustWhenUdonSpawn);

/// Gives every tip of the level's first strand one push.
class AddForceAllTipUdon : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("forcePower", _forcePower); }
    void OnStarted() override { Start(PushFirstStrand()); }

private:
    Routine PushFirstStrand() {
        co_await EndOfFrame();
        while (!FindFirst<Udon>()) co_await Seconds(0);
        AddForceToEach(FindFirst<Udon>()->Object(), _forcePower);
    }

    Vec2 _forcePower;
};
REGISTER_COMPONENT(AddForceAllTipUdon);

}  // namespace vermel
