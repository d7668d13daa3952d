/*
 * Reads and writes a chosen part of a pose as one three-part vector. Positions and scales keep
 * their depth behind separate calls, while angles come whole.
 */
#include "common/transform_extension.h"

namespace vermel {

Vec3 TransformExtension::Get(const Transform& t, Quantity quantity) {
    switch (quantity) {
        case Position: return {t.Position(), t.Z()};
        case LocalPosition: return {t.LocalPosition(), t.LocalZ()};
        case LocalScale: return {t.LocalScale(), t.LocalScaleZ()};
        case EulerAngles: return t.EulerAngles();
        // Stands for LocalEulerAngles, so a new Quantity needs a case of its own here as well as
        // in Set.
        default: return t.LocalEulerAngles();
    }
}

void TransformExtension::Set(Transform& t, Quantity quantity, Vec3 value) {
    switch (quantity) {
        case Position: t.SetPosition(value); return t.SetZ(value.z);
        case LocalPosition: t.SetLocalPosition(value); return t.SetLocalZ(value.z);
        case LocalScale: t.SetLocalScale(Vec2(value)); return t.SetLocalScaleZ(value.z);
        case EulerAngles: return t.SetEulerAngles(value);
        case LocalEulerAngles: return t.SetLocalEulerAngles(value);
    }
}

// The other two axes are written back just as they were read.
void TransformExtension::SetAxis(Transform& t, Quantity quantity, int axis, float value) {
    Vec3 all = Get(t, quantity);
    all[axis] = value;
    Set(t, quantity, all);
}

}  // namespace vermel
