/*
 * Registers `ButtonAssistant` as a component that can be used by itself.
 */
#include "common/button_assistant.h"

namespace vermel {

REGISTER_COMPONENT(ButtonAssistant);

}  // namespace vermel
