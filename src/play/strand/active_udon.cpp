/*
 * Starting arms a flag, and the exposed operation spends it to make the bodies dynamic.
 */
#include "play/strand/active_udon.h"

#include "play/strand/bodies.h"

namespace vermel {

void ActiveUdon::Expose(Operations& operations) {
    operations.Add("ActiveUdonObj", this, &ActiveUdon::ActiveUdonObj);
}

void ActiveUdon::ActiveUdonObj() {
    // The exchange clears the flag while reading it, so a second call does nothing.
    if (std::exchange(_shouldCallActive, false)) SetBodyTypes(Object(), BodyType::Dynamic);
}

REGISTER_COMPONENT(ActiveUdon);

}  // namespace vermel
