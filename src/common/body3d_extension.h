#pragma once

#include "engine/physics/physics.h"

namespace vermel {

// The game is flat. These are the three-dimensional helpers, working in its plane.

/// All zero on a miss.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

class PhysicsExtentsion {
public:
    static constexpr float RAY_DISPLAY_TIME = 1;

    static RaycastHit RaycastAndDraw(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask);
    static RaycastHit RaycastAndDraw(const Ray& ray, float maxDistance, LayerMask layerMask) {
        return RaycastAndDraw(ray.origin, ray.direction, maxDistance, layerMask);
    }
};

/// As `Body2DExtension`, but a frozen body is kinematic.
class Body3DExtension {
public:
    static void Pause(Rigidbody& body, SceneObject& object);
    static void Resume(Rigidbody& body, SceneObject& object);
};

}  // namespace vermel
