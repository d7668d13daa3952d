/*
 * Keeps the enabled cameras in a list whose last entry is the main one, and derives the map
 * between world and screen from the object's place and `_size`.
 */
#include "engine/render/camera.h"

#include "engine/core/per_run.h"
#include "engine/host/device.h"

namespace vermel {
namespace {

PerRun<std::vector<Ref<Camera>>> running;

}  // namespace

Ref<Camera> Camera::Main() {
    return running->empty() ? nullptr : running->back();
}

float Camera::Size() const {
    return _size;
}
void Camera::SetSize(float size) {
    _size = size;
}

Affine Camera::WorldToScreen() const {
    const Vec2 middle = Device::Current().ScreenSize() / 2.f;
    const Affine cameraToWorld = Affine::Of(Object().Position(), Object().Angle());
    // On a screen 720 pixels high, a size of 6 gives 360 / 6 = 60 pixels for each unit.
    return Affine::Of(middle, 0, Vec2(middle.y / _size)) * cameraToWorld.Inverse();
}

Rect Camera::View() const {
    return WorldToScreen().Inverse().Bounds({{}, Device::Current().ScreenSize()});
}

void Camera::Describe(Settings& settings) {
    settings.Add("size", _size);
    settings.Add("background", _background);
}

void Camera::OnEnabled() {
    running->emplace_back(this);
}
void Camera::OnDisabled() {
    // If this was the main camera, the one enabled before it takes over.
    std::erase(*running, Ref(this));
}

REGISTER_COMPONENT(Camera);

}  // namespace vermel
