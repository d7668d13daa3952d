#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Acts on the dynamic bodies that touch the colliders of its own object. Settings: layers (names; all by default).
class Effector : public Component {};

/// Pushes whatever is inside a trigger. Settings: forceAngle, useGlobalAngle, forceMagnitude, drag, angularDrag.
class AreaEffector : public Effector {
public:
    float ForceMagnitude() const;
    void SetForceMagnitude(float force);
    void SetForceAngle(float degrees);
};

/// A conveyor: carries what lies on a solid collider along it, to the right on top for a positive speed.
/// Settings: speed, forceScale.
class SurfaceEffector : public Effector {
public:
    float Speed() const;
    void SetSpeed(float speed);
};

/// Water inside a trigger, up to a level in the object's own space.
/// Settings: surfaceLevel, density, drag, angularDrag, flowAngle, flowMagnitude.
class BuoyancyEffector : public Effector {
public:
    float SurfaceLevel() const;
    void SetSurfaceLevel(float level);
    void SetDensity(float density);
};

}  // namespace vermel
