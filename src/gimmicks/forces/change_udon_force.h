#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Scales the motion of a whole strand each time one of its tips touches.
class ChangeUdonForce : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("ratio", _ratio); }
    void OnContactEnter(const Contact& contact) override;

    void ChangeRatio(float ratio) { _ratio = ratio; }

private:
    float _ratio = 0.8f;
};

}  // namespace vermel
