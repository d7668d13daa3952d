#include "play/cup/drag_object.h"

#include "engine/host/input.h"

namespace vermel {
namespace {

constexpr float SLOWEST_PLAY = 0.1f;  // At this time scale and below, the game counts as stopped.
constexpr int NO_FINGER = 6900;
constexpr float LEAST_CATCH_UP = 0.6f;

}  // namespace

void DragObject::OnStarted() {
    _rigidBody = Get<Rigidbody>();
    _gameCamera = Camera::Main();
    _cylinder = Get<UdonCylinder>();
}

void DragObject::OnFrame() {
    if (Time::Scale() <= SLOWEST_PLAY) {
        lastTouchID = NO_FINGER;
        _isTouchBegan = false;
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (!_isTouchBegan) {
            if (touch.phase != TouchPhase::Began) continue;
            lastTouchID = touch.fingerId;
            TouchBegan(touch.position);
        } else if (touch.fingerId == lastTouchID) {
            // Only a finger that touched down since the cup came moves it: one held from before would make it jump.
            if (touch.phase == TouchPhase::Moved) TouchMoved(touch.position);
            // A cancelled touch lets go as a lifted one does, or its finger, gone for good, would keep every new touch
            // from the cup.
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) _isTouchBegan = false;
        }
    }
}

void DragObject::TouchBegan(Vec2 mousePos) {
    _isTouchBegan = true;
    _touchBeganPositon = mousePos;
}

void DragObject::TouchMoved(Vec2 touchPos) {
    const Vec2 moved = _gameCamera->ScreenToWorld(touchPos) - _gameCamera->ScreenToWorld(_touchBeganPositon);
    _touchBeganPositon = touchPos;

    if (moved != Vec2() && Time::Delta() > 0) {
        // Only the last frame before a physics step moves the body, so it makes up for the frames that do not.
        const float catchUp = std::max(Time::FixedStep() / Time::Delta() * Time::Scale(), LEAST_CATCH_UP);
        Vec2 target = _rigidBody->Position() +
                      moved * Vec2(catchUp * _cylinder->FactorMove(), _cylinder->FactorMoveY()) / Time::Scale();
        target.y = std::min(std::max(target.y, _cylinder->GetPos(true)), _cylinder->GetPos(false));
        _rigidBody->MovePosition(target);
    }
    onDrag.Raise(moved);
}

}  // namespace vermel
