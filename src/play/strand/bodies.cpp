/*
 * Applies one body type or one force to the bodies under an object.
 */
#include "play/strand/bodies.h"

namespace vermel {

void SetBodyTypes(SceneObject& object, BodyType type) {
    for (const auto& body : object.GetAllInChildren<Rigidbody>()) body->SetType(type);
}

void AddForceToEach(SceneObject& object, Vec2 force) {
    // The force is not shared out: 2 on a strand of ten bodies adds up to 20.
    for (const auto& body : object.GetAllInChildren<Rigidbody>()) body->AddForce(force);
}

}  // namespace vermel
