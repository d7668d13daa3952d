/*
 * Shows the decoration that `isVacant` selects, then hides and destroys the other, so changing
 * `isVacant` after the start has no effect.
 */
#include "play/skin_effects/cylinder_effect_general.h"

namespace vermel {

void CylinderEffectGeneral::Describe(Settings& settings) {
    settings.Require("activeNormal", _activeNormal);
    settings.Require("activeVacant", _activeVacant);
}

void CylinderEffectGeneral::OnStarted() {
    _activeNormal->SetActive(!isVacant);
    _activeVacant->SetActive(isVacant);
    Destroy(isVacant ? _activeNormal : _activeVacant);
}

REGISTER_COMPONENT(CylinderEffectGeneral);

}  // namespace vermel
