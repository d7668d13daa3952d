/*
 * Turns a drawn stroke into a physical body. DrawStep gathers points while the body is kinematic
 * and its colliders are off, and ActiveLine then adds the colliders, sets the mass from the
 * stroke's area and lets the body go. A line for a hint skips the reset on creation and so keeps
 * the points it came with.
 */
#include "drawmode/pencil/line_object.h"

#include "engine/tween/path.h"

namespace vermel {
namespace {

constexpr float RADIUS = 0.025f;
constexpr float MASS_FACTOR = 100;
constexpr float SHORTEST_MOVE = 0.01f;
constexpr float LONGEST_MOVE = 1;

}  // namespace

void LineObject::Describe(Settings& settings) {
    settings.Require("myLineRender", myLineRender);
    settings.Require("myBody", myBody);
    settings.Require("myEdgeCollider", myEdgeCollider);
    settings.Require("myCircleCollider", myCircleCollider);
    settings.Add("density", _density);
    settings.Add("isLineForHint", isLineForHint);
}

void LineObject::OnCreated() {
    myBody->SetType(BodyType::Kinematic);
    myEdgeCollider->SetRadius(RADIUS);
    DisableCollider();
    if (!isLineForHint) Reset();
}

void LineObject::Reset() {
    myLineRender->SetPoints({});
    myBody->SetType(BodyType::Kinematic);
    DisableCollider();
    myEdgeCollider->SetPoints({});
    myEdgeCollider->SetRadius(RADIUS);
    myCircleCollider->SetRadius(RADIUS);
}

float LineObject::DrawStep(Vec2 inputPosition) {
    const float move = Distance(_lastPosition, inputPosition);
    // Tiny moves add up, so that a slow finger draws too.
    if (!Points().empty() && move <= SHORTEST_MOVE) return 0;
    // Set before the test for long moves. After a jump from 0 to 3, which adds no point, a step to
    // 3.1 counts as 0.1 and draws again; measured from 0, it would be too long as well.
    _lastPosition = inputPosition;
    if (!Points().empty() && move >= LONGEST_MOVE) return 0;

    myLineRender->AddPoint(inputPosition);
    // The first two points report no length, even though they are added.
    return Points().size() > 2 ? move : 0;
}

void LineObject::ActiveLine() {
    // A single point makes no line, so the whole object goes.
    if (Points().size() <= 1) return Destroy(Object());
    if (isLineForHint) UseHintMaterial(false);

    for (const Vec2& point : Points()) {
        const auto circle = Instantiate(myCircleCollider->Object(), Object());
        circle->SetPosition(point);
        circle->SetActive(true);
    }
    EnableColliderForCheckTouchOver();
    // The circles lie inside the rounded edge, so the edge's area is the stroke's.
    const float area = 2 * RADIUS * Path(Points(), PathKind::Linear).Length() + PI * RADIUS * RADIUS;
    myBody->SetType(BodyType::Dynamic);
    myBody->SetMass(area * _density * MASS_FACTOR);
    // From here the drawn line has to move with the body; in world space it would stay where it
    // was drawn.
    myLineRender->SetWorldSpace(false);
}

void LineObject::UseHintMaterial(bool useHintMaterial) {
    myLineRender->SetMaterial(Material::Load(useHintMaterial ? "ILoveVermel/Material/HintLineMaterial"
                                                             : "ILoveVermel/Material/LineMaterial"));
}

void LineObject::EnableColliderForCheckTouchOver() {
    myEdgeCollider->SetPoints(Points());
    myEdgeCollider->SetEnabled(true);
}

REGISTER_COMPONENT(LineObject);

}  // namespace vermel
