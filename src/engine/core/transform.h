#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace vermel {

/// A pose in a tree of poses. Values without "Local" in their name are in world space.
///
/// The world is flat. Depth (z) only breaks ties in drawing, smaller in front, and a turn about x or y foreshortens, so
/// that 180 degrees about y mirrors.
class Transform {
public:
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);

    float Z() const;
    void SetZ(float z);
    float LocalZ() const { return _z; }
    void SetLocalZ(float z) { _z = z; }

    /// As it was set: not wrapped, so a wheel's angle keeps growing.
    float Angle() const;
    void SetAngle(float degrees);
    void Turn(float degrees) { SetLocalAngle(LocalAngle() + degrees); }
    float LocalAngle() const { return _euler.z; }
    void SetLocalAngle(float degrees);
    void SetPose(Vec2 position, float degrees);

    /// The turns about x, y and z, each read within [0, 360).
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    /// Negative on a mirrored axis. Exact unless a turned child lies under an unevenly scaled parent.
    Vec2 WorldScale() const;
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalScaleZ() const { return _scaleZ; }
    void SetLocalScaleZ(float scale) { _scaleZ = scale; }

    Vec2 Right() const { return Direction(Angle()); }
    Vec2 Up() const { return Direction(Angle() + 90); }
    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    void CopyLocalPose(const Transform& other);
    /// Changes whenever this pose or one above it is written.
    std::uint32_t PoseRevision() const { return _revision; }

protected:
    /// Makes this the last child of `parent`, or a root for null.
    void Attach(Transform* parent, bool keepWorldPose);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

private:
    Vec2 Foreshortening() const;
    Vec2 InheritedTilt() const;
    void Changed();

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec3 _euler;
    float _z = 0;
    float _scaleZ = 1;
    std::uint32_t _revision = 0;

    mutable bool _isStale = true;
    mutable Affine _world;
    mutable float _worldAngle = 0;
    mutable Vec2 _worldScale{1, 1};
};

}  // namespace vermel
