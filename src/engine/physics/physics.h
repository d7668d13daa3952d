#pragma once

#include <optional>

#include "engine/core/project.h"
#include "engine/physics/collider.h"

namespace vermel {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// What a query looks at.
struct QueryFilter {
    LayerMask layers = ALL_LAYERS;
    bool triggers = false;
};

/// The physics world. Each single scene load starts a new one, with the usual gravity.
class Physics {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // The nearest hit. A collider that holds the starting point is not hit. Queries see poses written since the last
    // step.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter = {});
    static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, QueryFilter filter = {});
    static Ref<Collider> OverlapPoint(Vec2 point, QueryFilter filter = {});

    // The frame loop's side.
    /// Advances the world by one step, writes the poses back and reports contacts.
    static void Step();
    /// Places interpolated objects `fraction` of the way through the last step.
    static void Interpolate(float fraction);
    static void Reset();
};

}  // namespace vermel
