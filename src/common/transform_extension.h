/*
 * Offers named edits of position, scale and Euler angles, which all come down to three private
 * steps. Set writes a whole vector, SetAxis replaces one part of it, and Add reads, sums and
 * writes back. The Quantity passed along picks the part of the pose, so the public methods hold no
 * logic of their own. The 2D turning methods work out a single angle about z from the direction to
 * a target.
 */
#pragma once

#include "engine/core/scene_object.h"

namespace vermel {

/// Edits of a pose, whole or along one axis, with depth included.
class TransformExtension {
public:
    static void SetPosition(Transform& t, float x, float y, float z) { Set(t, Position, {x, y, z}); }
    // The axis numbers are 0 for x, 1 for y and 2 for z, here and in all the methods below.
    static void SetPositionX(Transform& t, float value) { SetAxis(t, Position, 0, value); }
    static void SetPositionY(Transform& t, float value) { SetAxis(t, Position, 1, value); }
    static void SetPositionZ(Transform& t, float value) { SetAxis(t, Position, 2, value); }
    // Adding (0, 0, 5) to a position of (1, 2, 3) gives (1, 2, 8).
    static void AddPosition(Transform& t, float x, float y, float z) { Add(t, Position, {x, y, z}); }
    // The zeros leave the other two axes at the values read.
    static void AddPositionX(Transform& t, float amount) { Add(t, Position, {amount, 0, 0}); }
    static void AddPositionY(Transform& t, float amount) { Add(t, Position, {0, amount, 0}); }
    static void AddPositionZ(Transform& t, float amount) { Add(t, Position, {0, 0, amount}); }

    // From here on positions are the local ones, read and written apart from the world position
    // above.
    static void SetLocalPosition(Transform& t, float x, float y, float z) { Set(t, LocalPosition, {x, y, z}); }
    static void SetLocalPositionX(Transform& t, float value) { SetAxis(t, LocalPosition, 0, value); }
    static void SetLocalPositionY(Transform& t, float value) { SetAxis(t, LocalPosition, 1, value); }
    static void SetLocalPositionZ(Transform& t, float value) { SetAxis(t, LocalPosition, 2, value); }
    static void AddLoacalPosition(Transform& t, float x, float y, float z) { Add(t, LocalPosition, {x, y, z}); }
    static void AddLoacalPositionX(Transform& t, float amount) { Add(t, LocalPosition, {amount, 0, 0}); }
    static void AddLoacalPositionY(Transform& t, float amount) { Add(t, LocalPosition, {0, amount, 0}); }
    static void AddLoacalPositionZ(Transform& t, float amount) { Add(t, LocalPosition, {0, 0, amount}); }

    static void SetLocalScale(Transform& t, float x, float y, float z) { Set(t, LocalScale, {x, y, z}); }
    static void SetLocalScaleX(Transform& t, float value) { SetAxis(t, LocalScale, 0, value); }
    static void SetLocalScaleY(Transform& t, float value) { SetAxis(t, LocalScale, 1, value); }
    static void SetLocalScaleZ(Transform& t, float value) { SetAxis(t, LocalScale, 2, value); }
    // The amount is added, not multiplied: a scale of 2 and an amount of 0.5 give 2.5.
    static void AddLoacalScale(Transform& t, float x, float y, float z) { Add(t, LocalScale, {x, y, z}); }
    static void AddLoacalScaleX(Transform& t, float amount) { Add(t, LocalScale, {amount, 0, 0}); }
    static void AddLoacalScaleY(Transform& t, float amount) { Add(t, LocalScale, {0, amount, 0}); }
    static void AddLoacalScaleZ(Transform& t, float amount) { Add(t, LocalScale, {0, 0, amount}); }

    static void SetEulerAngles(Transform& t, float x, float y, float z) { Set(t, EulerAngles, {x, y, z}); }
    static void SetEulerAngleX(Transform& t, float value) { SetAxis(t, EulerAngles, 0, value); }
    static void SetEulerAngleY(Transform& t, float value) { SetAxis(t, EulerAngles, 1, value); }
    static void SetEulerAngleZ(Transform& t, float value) { SetAxis(t, EulerAngles, 2, value); }
    // Sums the angles axis by axis, which is not the same as applying one rotation after another
    // once several axes are involved.
    static void AddEulerAngles(Transform& t, float x, float y, float z) { Add(t, EulerAngles, {x, y, z}); }
    static void AddEulerAngleX(Transform& t, float amount) { Add(t, EulerAngles, {amount, 0, 0}); }
    static void AddEulerAngleY(Transform& t, float amount) { Add(t, EulerAngles, {0, amount, 0}); }
    static void AddEulerAngleZ(Transform& t, float amount) { Add(t, EulerAngles, {0, 0, amount}); }

    // The same edits for the local angles.
    static void SetLocalEulerAngles(Transform& t, float x, float y, float z) { Set(t, LocalEulerAngles, {x, y, z}); }
    static void SetLocalEulerAngleX(Transform& t, float value) { SetAxis(t, LocalEulerAngles, 0, value); }
    static void SetLocalEulerAngleY(Transform& t, float value) { SetAxis(t, LocalEulerAngles, 1, value); }
    static void SetLocalEulerAngleZ(Transform& t, float value) { SetAxis(t, LocalEulerAngles, 2, value); }
    static void AddLoacalEulerAngles(Transform& t, float x, float y, float z) { Add(t, LocalEulerAngles, {x, y, z}); }
    static void AddLoacalEulerAngleX(Transform& t, float amount) { Add(t, LocalEulerAngles, {amount, 0, 0}); }
    static void AddLoacalEulerAngleY(Transform& t, float amount) { Add(t, LocalEulerAngles, {0, amount, 0}); }
    static void AddLoacalEulerAngleZ(Transform& t, float amount) { Add(t, LocalEulerAngles, {0, 0, amount}); }

    /// Turns the up side towards the target when `forward` is exactly up, and otherwise the right side.
    static void LookAt2D(Transform& t, Vec2 target, Vec2 forward) {
        // Writes all three angles, so an earlier turn about x or y is lost.
        t.SetEulerAngles({0, 0, GetForwardRotation2D(t, target, forward)});
    }
    // The angle is in degrees, counted from the right. From (0, 0) to a target at (0, 5) it is 90,
    // so a forward of (0, 1) needs a turn of 0, and one of (1, 0) a turn of 90.
    static float GetForwardRotation2D(const Transform& t, Vec2 target, Vec2 forward) {
        return AngleOf(target - t.Position()) - GetForwardDiffPoint(forward);
    }
    // Only (0, 1) itself counts as up; (0, 2) or a slanted direction gives 0, like the right side.
    static float GetForwardDiffPoint(Vec2 forward) { return forward == Vec2(0, 1) ? 90 : 0; }
    // The returned vector is the caller's own, so reordering it leaves the object's children in
    // their order.
    static std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object) { return object.Children(); }

private:
    // Unscoped, so that the methods above can name its values directly. Get and Set each switch
    // over it and must stay in step.
    enum Quantity { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };

    static Vec3 Get(const Transform& t, Quantity quantity);
    static void Set(Transform& t, Quantity quantity, Vec3 value);
    // The axis is used as an index into the vector, so it must be 0, 1 or 2.
    static void SetAxis(Transform& t, Quantity quantity, int axis, float value);
    static void Add(Transform& t, Quantity quantity, Vec3 amount) { Set(t, quantity, Get(t, quantity) + amount); }
};

/// Sets one world Euler angle.
class RotationExtension {
public:
    static void rotationX(Transform& t, float x) { TransformExtension::SetEulerAngleX(t, x); }
    static void rotationY(Transform& t, float y) { TransformExtension::SetEulerAngleY(t, y); }
    static void rotationZ(Transform& t, float z) { TransformExtension::SetEulerAngleZ(t, z); }
};

}  // namespace vermel
