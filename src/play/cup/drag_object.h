#pragma once

#include "engine/render/camera.h"
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// Moves the cup with the first finger that touches down, anywhere on the screen, until that finger lifts.
class DragObject : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    // In screen pixels.
    void TouchBegan(Vec2 mousePos);
    void TouchMoved(Vec2 touchPos);

    /// Every move of the owning finger, in world units, whether or not the cup follows it.
    Event<Vec2> onDrag;

private:
    Ref<Rigidbody> _rigidBody;
    Ref<Camera> _gameCamera;
    Ref<UdonCylinder> _cylinder;
    bool _isTouchBegan = false;
    int lastTouchID = 0;
    Vec2 _touchBeganPositon;
};

}  // namespace vermel
