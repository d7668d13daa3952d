/*
 * Describes collider shapes in whatever space is asked for and tells the link when they are out of
 * date. PiecesIn adds the offset and hands the mapping to the subclass's Pieces, so marks and
 * bounds in world space and fixtures in body space come from the same code. Setters that change
 * the shape call Reshape, which just marks the link stale until its next ReadObject.
 */
#include "engine/physics/collider.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/render/overlay.h"

namespace vermel {
namespace {

// The lengths of the axes count, so turning or mirroring changes nothing. A scale of (2, 3) makes
// a radius of 0.5 into 1.5.
float LargerScale(const Affine& space) {
    return std::max(Length(space.x), Length(space.y));
}

std::vector<Vec2> Mapped(std::vector<Vec2> points, const Affine& space) {
    for (Vec2& point : points) point = space.Point(point);
    return points;
}

}  // namespace

void Collider::Describe(Settings& settings) {
    settings.Add("offset", _offset);
    settings.Add("trigger", _isTrigger);
    _material.Describe(settings);
    settings.Add("ignoreSiblings", _ignoresSiblings);
}

void Collider::OnEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnDrawMarks(Marks& marks) {
    const Color color = Color::Hex(_isTrigger ? 0x2080ff : 0x00b030);
    for (const auto& [points, radius] : PiecesIn(Object().LocalToWorld())) {
        if (points.size() == 1)
            marks.Circle(points[0], radius, color);
        else
            for (std::size_t i = 0; i < points.size(); ++i)
                marks.Line(points[i], points[(i + 1) % points.size()], color);
    }
}

Ref<Rigidbody> Collider::Body() const {
    return Object().GetInParents<Rigidbody>();
}

Rect Collider::Bounds() const {
    // Starts without a rectangle, since an empty one at (0, 0) would stretch the bounds to the
    // world's origin. A disc of radius 0.5 at (2, 0) gives (1.5, -0.5) to (2.5, 0.5).
    std::optional<Rect> bounds;
    for (const ShapePiece& piece : PiecesIn(Object().LocalToWorld()))
        for (const Vec2& point : piece.points)
            bounds =
                bounds.value_or(Rect{point, point}).Including(point - piece.radius).Including(point + piece.radius);
    // A shape without pieces still has a place, an empty rectangle at its offset.
    return bounds.value_or(Rect::Around(Object().ToWorld(_offset), {}));
}

Vec2 Collider::Offset() const {
    return _offset;
}

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) != offset) Reshape();
}

bool Collider::IsTrigger() const {
    return _isTrigger;
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_isTrigger, trigger) != trigger) Reshape();
}

PhysicsMaterial Collider::GetMaterial() const {
    return _material;
}

void Collider::SetMaterial(PhysicsMaterial material) {
    _material = material;
    // Friction and bounciness are copied into the fixtures when they are built, so a new material
    // needs new fixtures.
    Reshape();
}

void Collider::SetIgnoreSiblings(bool ignore) {
    // Needs no Reshape: ColliderLink::ReadFilter looks at the flag on every ReadObject and
    // refilters the fixtures it has.
    _ignoresSiblings = ignore;
}

void Collider::Reshape() {
    if (_link) _link->Invalidate();
}

std::vector<ShapePiece> Collider::PiecesIn(const Affine& objectSpace) const {
    // The offset is applied first, in the object's own space, so an offset of (1, 0) under a scale
    // of 2 ends up 2 away from the object's origin.
    return Pieces(objectSpace * Affine::Of(_offset));
}

void CircleCollider::Describe(Settings& settings) {
    Collider::Describe(settings);
    settings.Add("radius", _radius);
}

float CircleCollider::Radius() const {
    return _radius;
}

void CircleCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Reshape();
}

std::vector<ShapePiece> CircleCollider::Pieces(const Affine& space) const {
    return DiscPieces(space.origin, _radius * LargerScale(space));
}

void BoxCollider::Describe(Settings& settings) {
    Collider::Describe(settings);
    settings.Add("size", _size);
    settings.Add("cornerRadius", _cornerRadius);
}

Vec2 BoxCollider::Size() const {
    return _size;
}

void BoxCollider::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) Reshape();
}

std::vector<ShapePiece> BoxCollider::Pieces(const Affine& space) const {
    return BoxPieces(space, _size, _cornerRadius);
}

void PolygonCollider::Describe(Settings& settings) {
    Collider::Describe(settings);
    settings.Add("points", _points);
}

const std::vector<Vec2>& PolygonCollider::Points() const {
    return _points;
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Reshape();
}

std::vector<ShapePiece> PolygonCollider::Pieces(const Affine& space) const {
    // Mapped first, so that OutlinePieces works on the outline as the scale leaves it, mirrored or
    // stretched.
    return OutlinePieces(Mapped(_points, space));
}

void EdgeCollider::Describe(Settings& settings) {
    Collider::Describe(settings);
    settings.Add("points", _points);
    settings.Add("radius", _radius);
}

const std::vector<Vec2>& EdgeCollider::Points() const {
    return _points;
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Reshape();
}

void EdgeCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Reshape();
}

std::vector<ShapePiece> EdgeCollider::Pieces(const Affine& space) const {
    // Bare lines pass through each other, so one that may move needs some thickness.
    constexpr float MIN_MOVING_RADIUS = 0.01f;
    // The minimum applies after the scale: a radius of 0.05 at scale 0.1 is 0.005 without a body
    // and 0.01 with one, whatever the body's type.
    return StrokePieces(Mapped(_points, space), std::max(_radius * LargerScale(space), Body() ? MIN_MOVING_RADIUS : 0));
}

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(EdgeCollider);

}  // namespace vermel
