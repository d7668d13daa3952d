/*
 * Stores each transform's pose relative to its parent and works out the world pose when it is
 * asked for. Setters change the local values and call Changed, which marks the transform and all
 * below it as stale; LocalToWorld then renews matrix, angle and scale together. World setters
 * first convert their values through the parent. Tilts about x and y show as a squeeze of the flat
 * axes, while depth is kept apart from the matrix.
 */
#include "engine/core/transform.h"

namespace vermel {
namespace {

/// Under a mirror, turns go the other way.
float Handedness(Vec2 scale) {
    // Mirroring both axes is a half turn, not a mirror: (-1, 1) gives -1, but (-1, -1) gives 1.
    return (scale.x < 0) != (scale.y < 0) ? -1.f : 1.f;
}

Vec3 Wrapped(Vec3 degrees) {
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

}  // namespace

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetLocalPosition(Vec2 position) {
    _position = position;
    Changed();
}

float Transform::Z() const {
    return _parent ? _parent->Z() + _z : _z;
}

void Transform::SetZ(float z) {
    // Shifts the local depth by the difference: with the parent at 3 and a local depth of 1,
    // asking for 10 adds 6 and gives 7. The matrix holds no depth, so nothing becomes stale.
    _z += z - Z();
}

float Transform::Angle() const {
    // Called for its side effect of renewing the cached angle.
    LocalToWorld();
    return _worldAngle;
}

void Transform::SetAngle(float degrees) {
    // Undoes what LocalToWorld does. Under a parent at 30 degrees that is mirrored, asking for 50
    // gives (50 - 30) * -1 = -20, which comes back as 30 + 20.
    if (_parent) degrees = (degrees - _parent->Angle()) * Handedness(_parent->WorldScale());
    SetLocalAngle(degrees * Handedness(Foreshortening()));
}

void Transform::SetLocalAngle(float degrees) {
    _euler.z = degrees;
    Changed();
}

void Transform::SetPose(Vec2 position, float degrees) {
    // Written directly, as SetAngle ends in Changed.
    _position = _parent ? _parent->ToLocal(position) : position;
    SetAngle(degrees);
}

Vec3 Transform::EulerAngles() const {
    const Vec2 tilt = InheritedTilt() + Vec2(_euler);
    return Wrapped({tilt, Angle() * Handedness({Direction(tilt.y).x, Direction(tilt.x).x})});
}

void Transform::SetEulerAngles(Vec3 degrees) {
    // The tilt has to be in place first, because SetAngle reads the squeeze from it.
    _euler = {Vec2(degrees) - InheritedTilt(), 0};
    SetAngle(degrees.z * Handedness({Direction(degrees.y).x, Direction(degrees.x).x}));
}

Vec3 Transform::LocalEulerAngles() const {
    return Wrapped(_euler);
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _euler = degrees;
    Changed();
}

Vec2 Transform::WorldScale() const {
    LocalToWorld();
    return _worldScale;
}

void Transform::SetLocalScale(Vec2 scale) {
    _scale = scale;
    Changed();
}

const Affine& Transform::LocalToWorld() const {
    if (!_isStale) return _world;
    _isStale = false;

    const Vec2 squeeze = Foreshortening();
    _world = Affine::Of(_position, _euler.z, _scale);
    _world.x *= squeeze;
    _world.y *= squeeze;
    _worldAngle = _euler.z * Handedness(squeeze);
    _worldScale = _scale * squeeze;
    if (_parent) {
        // This also renews the parent's cached angle and scale, which the next two lines read
        // directly.
        _world = _parent->LocalToWorld() * _world;
        _worldAngle = _parent->_worldAngle + _worldAngle * Handedness(_parent->_worldScale);
        _worldScale *= _parent->_worldScale;
    }
    return _world;
}

void Transform::CopyLocalPose(const Transform& other) {
    _position = other._position;
    _scale = other._scale;
    _euler = other._euler;
    _z = other._z;
    _scaleZ = other._scaleZ;
    Changed();
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    // The world pose is read before the parent changes, since afterwards it would be the new one.
    const Vec2 position = Position();
    const Vec2 scaleAbove = _parent ? _parent->WorldScale() : Vec2(1);
    const float angle = Angle();
    const float z = Z();

    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Changed();
    if (!keepWorldPose) return;

    const Vec2 newScaleAbove = _parent ? _parent->WorldScale() : Vec2(1);
    for (int axis : {0, 1})
        if (newScaleAbove[axis] != 0) _scale[axis] *= scaleAbove[axis] / newScaleAbove[axis];
    SetPose(position, angle);
    SetZ(z);
}

Vec2 Transform::Foreshortening() const {
    if (_euler.x == 0 && _euler.y == 0) return {1, 1};
    // A tilt about y narrows the x axis, and one about x the y axis.
    return {Direction(_euler.y).x, Direction(_euler.x).x};
}

Vec2 Transform::InheritedTilt() const {
    // Adds up the tilts of all transforms above, without its own.
    return _parent ? _parent->InheritedTilt() + Vec2(_parent->_euler) : Vec2();
}

void Transform::Changed() {
    _isStale = true;
    ++_revision;
    // Goes down even when the transform was stale already, so that the revision rises with each
    // change made above it.
    for (Transform* child : _children) child->Changed();
}

}  // namespace vermel
