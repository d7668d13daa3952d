#include "engine/physics/rigidbody.h"
#include "play/spawners/ng_udon_spawn.h"

namespace vermel {

/// Numbers the strands of the level's `NGUdonSpawn` and gives them their full weight.
class StageFlipper2 : public Component {
public:
    void OnStarted() override { Start(ListenToSpawner()); }

private:
    Routine ListenToSpawner() {
        co_await EndOfFrame();
        if (const auto spawner = FindFirst<NGUdonSpawn>()) spawner->SpawnUdon.Add(this, &StageFlipper2::SpawnUdon);
    }

    void SpawnUdon(Ref<SceneObject> strand) {
        strand->SetName(strand->Name() + std::to_string(countIndex++));
        for (const auto& body : strand->GetAllInChildren<Rigidbody>()) body->SetGravityScale(3);
    }

    int countIndex = 0;
};
REGISTER_COMPONENT(StageFlipper2);

}  // namespace vermel
