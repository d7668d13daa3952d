#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Lets go of the bodies that it holds still, once, when told to.
class ActiveUdon : public Component {
public:
    void Expose(Operations& operations) override;
    void OnStarted() override { _shouldCallActive = true; }

    void ActiveUdonObj();

private:
    bool _shouldCallActive = false;
};

}  // namespace vermel
