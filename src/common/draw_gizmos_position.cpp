/*
 * Draws a green circle of radius 0.1 at its object's position through Marks.
 */
#include "common/draw_gizmos_position.h"

#include "engine/render/overlay.h"

namespace vermel {

void DrawGizmosPosition::OnDrawMarks(Marks& marks) {
    marks.Circle(Object().Position(), 0.1f, Color::Hex(0x00ff00));
}

REGISTER_COMPONENT(DrawGizmosPosition);

}  // namespace vermel
