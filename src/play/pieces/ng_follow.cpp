/*
 * Takes the offset once at the start and applies it every frame, so a target set later is followed
 * at the offset already stored.
 */
#include "play/pieces/ng_follow.h"

namespace vermel {

void NgFollow::SetTarget(Ref<SceneObject> target, bool shouldRotate) {
    _target = target;
    _shouldRotate = shouldRotate;
}

void NgFollow::OnStarted() {
    if (_target) _offset = Object().Position() - _target->Position();
}

void NgFollow::OnFrame() {
    if (_target) Object().SetPose(_target->Position() + _offset, _shouldRotate ? _target->Angle() : Object().Angle());
}

REGISTER_COMPONENT(NgFollow);

}  // namespace vermel
