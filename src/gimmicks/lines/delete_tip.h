#pragma once

#include "engine/core/component.h"

namespace vermel {

/// A moving zone that hands a number of the tips it touches to a level script, and stops at the next touch.
class DeleteTip : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    int TipDeleteRemain = 0;
    /// The tip, and how many are still to take.
    Event<Ref<SceneObject>, int> DeleteTipObj;
};

}  // namespace vermel
