#include "engine/ui/widget.h"

namespace vermel {

/// An invisible area that takes touches.
class ButtonCollider : public Widget {
public:
    ButtonCollider() { _blocksTouches = true; }
};
REGISTER_COMPONENT(ButtonCollider);

}  // namespace vermel
