#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

class ColliderLink;
struct ShapePiece;

struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;

    void Describe(Settings& settings) {
        settings.Add("friction", friction);
        settings.Add("bounciness", bounciness);
    }
};

/// A shape in its object's own space, which follows the object's world scale and layer. It belongs to the nearest body
/// at or above it; without one it is static.
///
/// Settings: offset, trigger, friction, bounciness, ignoreSiblings.
class Collider : public Component {
public:
    /// Empty for a static collider without a body.
    Ref<Rigidbody> Body() const;
    /// In world space.
    Rect Bounds() const;

    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// A trigger blocks nothing and reports what overlaps it.
    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    PhysicsMaterial GetMaterial() const;
    void SetMaterial(PhysicsMaterial material);
    /// Two such colliders whose objects have the same parent pass through each other, as the links of a chain should.
    void SetIgnoreSiblings(bool ignore);

    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDrawMarks(Marks& marks) override;

protected:
    void Reshape();

private:
    friend class ColliderLink;

    /// The shape, with its own space (less the offset) mapped by `space`.
    virtual std::vector<ShapePiece> Pieces(const Affine& space) const = 0;
    std::vector<ShapePiece> PiecesIn(const Affine& objectSpace) const;

    Vec2 _offset;
    bool _isTrigger = false;
    PhysicsMaterial _material;
    bool _ignoresSiblings = false;
    ColliderLink* _link = nullptr;
};

/// Settings: radius. An uneven scale counts with its larger axis.
class CircleCollider : public Collider {
public:
    float Radius() const;
    void SetRadius(float radius);

    void Describe(Settings& settings) override;

private:
    std::vector<ShapePiece> Pieces(const Affine& space) const override;

    float _radius = 0.5f;
};

/// Settings: size, cornerRadius (inside the size; half the height makes a capsule).
class BoxCollider : public Collider {
public:
    Vec2 Size() const;
    void SetSize(Vec2 size);

    void Describe(Settings& settings) override;

private:
    std::vector<ShapePiece> Pieces(const Affine& space) const override;

    Vec2 _size{1, 1};
    float _cornerRadius = 0;
};

/// A filled outline, concave or not, wound either way. Settings: points.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points);

    void Describe(Settings& settings) override;

private:
    std::vector<ShapePiece> Pieces(const Affine& space) const override;

    std::vector<Vec2> _points;
};

/// A two-sided line through points, thickened by a radius. On a dynamic body it collides with everything, other lines
/// included. Settings: points, radius.
class EdgeCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points);
    void SetRadius(float radius);

    void Describe(Settings& settings) override;

private:
    std::vector<ShapePiece> Pieces(const Affine& space) const override;

    std::vector<Vec2> _points;
    float _radius = 0;
};

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    /// From the other towards this one.
    Vec2 normal;
    /// The other's velocity less this one's, before they met.
    Vec2 relativeVelocity;
};

}  // namespace vermel
