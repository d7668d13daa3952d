/*
 * Lets the base class build and announce the strand, then adjusts its scale and its bodies.
 */
#include "play/spawners/udon_spawn_extend.h"

#include "engine/physics/rigidbody.h"

namespace vermel {

void UdonSpawnExtend::Describe(Settings& settings) {
    UdonSpawn::Describe(settings);
    settings.Add("scaleRatio", _scaleRatio);
    settings.Add("mass", _mass);
    settings.Add("gravityScale", _gravityScale);
}

Ref<SceneObject> UdonSpawnExtend::CreateUdon() {
    const auto strand = UdonSpawn::CreateUdon();
    // Multiplies the scale of a finished chain, so its length grows too: 1.4 at a ratio of 2 spans
    // about 2.8.
    if (_scaleRatio != 1) strand->SetLocalScale(strand->LocalScale() * _scaleRatio);
    if (_mass != USUAL_MASS || _gravityScale != USUAL_GRAVITY_SCALE) {
        // Searching from the spawner finds the new strand because MakeUdon has already made it a
        // child.
        for (const auto& body : Object().GetAllInChildren<Rigidbody>()) {
            body->SetMass(_mass);
            body->SetGravityScale(_gravityScale);
        }
    }
    return strand;
}

REGISTER_COMPONENT(UdonSpawnExtend);

}  // namespace vermel
