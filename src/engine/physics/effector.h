#pragma once

#include "engine/core/component.h"
#include "engine/core/project.h"

namespace vermel {

class BodyLink;

/// Acts on the dynamic bodies that touch the colliders of its own object. Settings: layers (names; all by default).
class Effector : public Component {
public:
    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    LayerMask Layers() const { return _layers.mask; }
    /// The dynamic bodies in this object's triggers, each once.
    std::vector<BodyLink*> BodiesInside() const;

private:
    friend class PhysicsWorld;

    struct LayerNames {
        LayerMask mask = ALL_LAYERS;
    };
    friend struct SettingType<LayerNames>;

    /// Before each step.
    virtual void Act() = 0;

    LayerNames _layers;
};

/// Pushes whatever is inside a trigger. Settings: forceAngle, useGlobalAngle, forceMagnitude, drag, angularDrag.
class AreaEffector : public Effector {
public:
    float ForceMagnitude() const;
    void SetForceMagnitude(float force);
    void SetForceAngle(float degrees);

    void Describe(Settings& settings) override;

private:
    void Act() override;

    float _forceAngle = 0;
    bool _useGlobalAngle = false;
    float _forceMagnitude = 0;
    float _drag = 0;
    float _angularDrag = 0;
};

/// A conveyor: carries what lies on a solid collider along it, to the right on top for a positive speed.
/// Settings: speed, forceScale (its grip; the usual 0.1 is a friction of 1).
class SurfaceEffector : public Effector {
public:
    float Speed() const;
    void SetSpeed(float speed);
    void SetForceScale(float scale) { _forceScale = scale; }

    void Describe(Settings& settings) override;

private:
    void Act() override;

    float _speed = 1;
    float _forceScale = 0.1f;
};

/// Water inside a trigger, up to a level in the object's own space.
/// Its density is measured against each body's own: at 1 a body hovers under water, at 2 it floats half out.
/// Settings: surfaceLevel, density, drag, angularDrag, flowAngle, flowMagnitude.
class BuoyancyEffector : public Effector {
public:
    float SurfaceLevel() const;
    void SetSurfaceLevel(float level);
    float Density() const;
    void SetDensity(float density);
    void SetFlowMagnitude(float force) { _flowMagnitude = force; }

    void Describe(Settings& settings) override;

private:
    void Act() override;

    float _surfaceLevel = 0;
    float _density = 2;
    float _drag = 5;
    /// The lift is worked out once a step, so with much less a flat body never stops rocking.
    float _angularDrag = 5;
    float _flowAngle = 0;
    float _flowMagnitude = 0;
};

}  // namespace vermel
