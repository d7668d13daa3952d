#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The base of the line that deletes all strands but one. A spawner of pairs hides it after its last pair.
class DeletingLine : public Component {};

}  // namespace vermel
