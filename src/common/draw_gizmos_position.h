#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Marks a position for other components to read.
class DrawGizmosPosition : public Component {
public:
    void OnDrawMarks(Marks& marks) override;
};

}  // namespace vermel
