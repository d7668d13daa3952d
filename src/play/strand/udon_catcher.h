#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Hangs from its own body the first strand whose top tip touches its trigger.
class UdonCatcher : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool _isCatched = false;
};

}  // namespace vermel
