#pragma once

#include "engine/core/component.h"

namespace vermel {

class SpriteRenderer;

/// A puff of smoke that grows, fades and removes itself.
class SmokeAnimation : public Component {
public:
    void OnStarted() override;

private:
    Routine Disperse();

    Ref<SpriteRenderer> _sprRenderer;
};

}  // namespace vermel
