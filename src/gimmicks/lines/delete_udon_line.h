#pragma once

#include "play/spawners/deleting_line.h"
#include "play/spawners/endless_udon_spawn.h"

namespace vermel {

/// Deletes the strands that cross it until the one with a drawn number arrives; from that one on, all pass. With a draw
/// of 0 none ever does.
class DeleteUdonLine : public DeletingLine {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _notDeleteNoMin = 0;
    int _notDeleteNoMax = 0;
    int _notDeleteNo = 0;
    Ref<EndlessUdonSpawn> _endlessUdonSpawn;
    bool _isSpawnTanuki = false;
    Ref<SceneObject> _tanuki;
    Ref<SceneObject> _smoke;
};

}  // namespace vermel
