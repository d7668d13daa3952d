/*
 * Gives one collider its fixtures in the solver and keeps them up to date. ReadObject refreshes
 * the filter, then leaves the fixtures alone, moves the stand, or releases and builds anew.
 * Fixtures sit on the solver body of the collider's BodyLink, or on a static stand when there is
 * none, and their user data points back to the link. Release undoes Build and marks the link
 * stale, so the next ReadObject builds again.
 */
#include "engine/physics/collider_link.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver_math.h"

namespace vermel {
namespace {

// PolygonOf writes corners straight into the solver's fixed array, which a longer piece would
// overrun.
static_assert(ShapePiece::MAX_CORNERS <= b2_maxPolygonVertices);

/// `b2PolygonShape::Set` would look for the hull again, and aborts on slivers.
b2PolygonShape PolygonOf(const std::vector<Vec2>& corners) {
    b2PolygonShape polygon;
    polygon.m_count = int(corners.size());
    polygon.m_centroid = ToSolver(PatchOf(corners).centroid);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToSolver(corners[i]);
        // Points outwards for corners that run counterclockwise: a bottom side heading (1, 0) gets
        // (0, -1).
        polygon.m_normals[i] = {side.y, -side.x};
    }
    return polygon;
}

b2Fixture* AddFixture(b2Body& body, b2FixtureDef definition, const ShapePiece& piece, float discSkin) {
    const auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so a local one may go out of scope afterwards.
        definition.shape = &shape;
        return body.CreateFixture(&definition);
    };
    if (piece.points.size() == 1) {
        b2CircleShape disc;
        disc.m_p = ToSolver(piece.points[0]);
        // A lone disc gets a discSkin of 0 and keeps its exact radius.
        disc.m_radius = piece.radius + discSkin;
        return add(disc);
    }
    if (piece.points.size() == 2) {
        b2EdgeShape line;
        line.SetTwoSided(ToSolver(piece.points[0]), ToSolver(piece.points[1]));
        return add(line);
    }
    return add(PolygonOf(piece.points));
}

}  // namespace

ColliderLink::ColliderLink(PhysicsWorld& world, Collider& owner)
    : _world(world), _owner(owner), _serial(world.NextSerial()) {
    owner._link = this;
}

ColliderLink::~ColliderLink() {
    Release();
    _owner._link = nullptr;
}

std::vector<ColliderLink*> ColliderLink::AllOn(const SceneObject& object) {
    std::vector<ColliderLink*> links;
    for (const auto& collider : object.GetAll<Collider>())
        if (collider->_link) links.push_back(collider->_link);
    return links;
}

bool ColliderLink::Feels(const ColliderLink& other) const {
    // Both must ignore siblings, as a collider that does not has an empty family. Two empty
    // families must not count as a match.
    const bool areSiblings = _filter.family != Identity() && _filter.family == other._filter.family;
    return !areSiblings && other.IsIn(_filter.touches);
}

bool ColliderLink::Holds(b2Vec2 point) const {
    return std::ranges::any_of(_fixtures, [point](const b2Fixture* fixture) { return fixture->TestPoint(point); });
}

void ColliderLink::ReadObject(bool bodiesChanged) {
    const SceneObject& object = _owner.Object();
    ReadFilter();
    const bool isMoved = std::exchange(_revision, object.PoseRevision()) != object.PoseRevision();
    if (!isMoved && !bodiesChanged && !_isStale) return;

    BodyLink* body = BodyLink::Of(_owner.Body());
    // Without a body the collider is its own frame, which leaves just its scale here; the stand
    // carries the pose.
    const Affine space = SpaceWithin(object, body ? body->Owner().Object() : object);
    // A collider that moves together with its body keeps the same space within it, and so keeps
    // its fixtures.
    if (_isStale || body != _body || !IsSameSpace(space, _space)) {
        // Release works on the old _body, so the new one is stored after it.
        Release();
        _body = body;
        _space = space;
        Build();
    } else if (_stand && isMoved) {
        MoveStand();
    }
}

void ColliderLink::ReadFilter() {
    const SceneObject& object = _owner.Object();
    // Clamped because it indexes the collision table.
    const int layer = std::clamp(object.Layer(), 0, Project::LAYER_COUNT - 1);
    const Filter filter{layer, Project::Current().collisions[layer],
                        _owner._ignoresSiblings ? object.Parent().Id() : Identity()};
    if (std::exchange(_filter, filter) == filter) return;
    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
    _world.Disturb();
}

void ColliderLink::Release() {
    if (_body) {
        // Fixtures on a shared body are destroyed one by one, while those on a stand go when the
        // stand is destroyed.
        for (b2Fixture* fixture : _fixtures) _body->Body().DestroyFixture(fixture);
        std::exchange(_body, nullptr)->Detach(*this);
    }
    if (_stand) _world.Solver().DestroyBody(std::exchange(_stand, nullptr));
    _fixtures.clear();
    _isStale = true;
    _world.Disturb();
}

void ColliderLink::Build() {
    _isStale = false;
    if (_body) {
        _body->Attach(*this);
    } else {
        const b2BodyDef stand;
        _stand = _world.Solver().CreateBody(&stand);
        MoveStand();
    }

    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.isSensor = _owner._isTrigger;
    definition.friction = SaneAmount(_owner._material.friction);
    definition.restitution = SaneAmount(_owner._material.bounciness);
    const auto pieces = _owner.PiecesIn(_space);
    // The solver gives polygons a skin. Discs that round them off need the same, or the seam would be a step.
    const float discSkin = pieces.size() > 1 ? b2_polygonRadius : 0;
    for (const ShapePiece& piece : pieces)
        _fixtures.push_back(AddFixture(_body ? _body->Body() : *_stand, definition, piece, discSkin));
}

void ColliderLink::MoveStand() {
    const BodyPose pose = BodyPose::Of(_owner.Object());
    // The stand has no scale; that is already in the fixtures, through _space.
    _stand->SetTransform(ToSolver(pose.position), Sane(Radians(pose.degrees)));
    _world.Disturb();
}

}  // namespace vermel
