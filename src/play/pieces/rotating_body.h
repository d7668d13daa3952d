#pragma once

#include "play/pieces/pausing_object.h"

namespace vermel {

/// Spins its body at a steady rate, in degrees a second.
class RotatingBody : public PausingObject {
public:
    void Describe(Settings& settings) override { settings.Add("angularVelocity", _angularVelocity); }
    void OnFrame() override;

    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

protected:
    virtual void UpdateRotation();

private:
    float _angularVelocity = 0;
};

}  // namespace vermel
