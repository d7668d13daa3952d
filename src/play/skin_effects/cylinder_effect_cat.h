#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The cat cup's moving eyes, whiskers and ears.
class CylinderEffectCAt : public Component {};

}  // namespace vermel
