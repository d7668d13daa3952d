#include "Scripts/Constants/AutoCreating/LayerMaskNo.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "gimmicks/balloons/ballon.h"
#include "play/cup/udon_cylinder.h"

namespace vermel {

/// A glass that swings another one into place when a laser first meets it.
class RotateBarController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("activeBar", _activeBar); }

    void ActiveOtherBar() {
        if (std::exchange(_isActive, true)) return;
        Tween::KillAll(*_activeBar);
        Tween::RotateTo(*_activeBar, 0, SWING_SECONDS);
    }

private:
    static constexpr float SWING_SECONDS = 1;

    Ref<SceneObject> _activeBar;
    bool _isActive = false;
};
REGISTER_COMPONENT(RotateBarController);

/// One straight stretch of a beam that leans towards the cup's side. It bursts a "Ballon", ends on a "Bound", and goes
/// on from a "Glass" as a further laser.
class LaserObject : public Component {
public:
    void OnCreated() override { _lineRenderer = Get<LineRenderer>(); }
    void OnStarted() override { _cylinder = FindFirst<UdonCylinder>(); }

    void OnFrame() override {
        if (ParentLaser && ParentLaser->IsHitBound) {
            // Light ends at a bound, so none may shine or burst a balloon beyond it: the stretch hides in the one
            // before.
            IsHitBound = true;
            _lineRenderer->SetPoints(ParentLaser->_lineRenderer->Points());
        } else if (ParentLaser) {
            const Vec2 start = ParentLaser->_lineRenderer->Points().back();
            Object().SetPosition(start);
            std::vector<Vec2> points = _lineRenderer->Points();
            points.front() = start;  // Whatever the beam meets on, or if it meets nothing.
            _lineRenderer->SetPoints(std::move(points));
            Shine(ParentLaser->Reflection());
        } else if (_cylinder) {
            Shine({LEAN * _cylinder->Object().Position().x, -1});
        }
    }

    Ref<LaserObject> ParentLaser;
    /// Of the edge of the glass that it met last.
    Vec2 InNormal;
    bool IsHitBound = false;

private:
    static constexpr float LEAN = 0.5f;
    static constexpr float HEAD_START = 0.00001f;
    static constexpr float REACH = 100;
    static constexpr float SHORTEST_REFLECTED = 0.5f;

    Vec2 Reflection() const {
        const Vec2 beam = _lineRenderer->Points().back() - _lineRenderer->Points().front();
        const Vec2 normal = Normalized(InNormal);
        return beam - 2 * Dot(beam, normal) * normal;
    }

    void Shine(Vec2 direction) {
        const Vec2 start = Object().Position();
        const auto hit = Physics::Raycast(start + HEAD_START * Normalized(direction), direction, REACH,
                                          {.layers = LayerMaskNo::UDON5, .triggers = true});
        if (!hit) return;
        const SceneObject& target = hit->collider->Object();
        if (target.NameContains("Ballon")) {
            if (const auto ballon = target.GetInParents<Ballon>()) ballon->BallonExplosive();
        } else if (target.NameContains("Glass") || target.NameContains("Bound")) {
            IsHitBound = !target.NameContains("Glass");
            _lineRenderer->SetPoints({start, hit->point});
            if (!IsHitBound) Reflect(target, *hit);
        }
    }

    void Reflect(const SceneObject& glass, const RayHit& hit) {
        const Rect bounds = glass.Get<SpriteRenderer>()->Bounds();
        if (hit.point.y >= bounds.max.y || hit.point.y <= bounds.min.y)
            InNormal = {0, bounds.Size().x};
        else if (hit.point.x >= bounds.max.x || hit.point.x <= bounds.min.x)
            InNormal = {-bounds.Size().y, 0};

        const Vec2 start = Object().Position();
        const bool isInLineWithOrigin = Cross(start, hit.point) == 0 && Dot(start, hit.point) >= 0;
        if (!_isHasChild && !isInLineWithOrigin && hit.distance > SHORTEST_REFLECTED) {
            _isHasChild = true;
            const auto next = Instantiate("Udon/Prefabs/Laser")->Get<LaserObject>();
            next->ParentLaser = this;
            next->_lineRenderer->SetPoints({hit.point, hit.point});
        }
        if (const auto bar = glass.Get<RotateBarController>()) bar->ActiveOtherBar();
    }

    Ref<LineRenderer> _lineRenderer;
    Ref<UdonCylinder> _cylinder;
    bool _isHasChild = false;
};
REGISTER_COMPONENT(LaserObject);

}  // namespace vermel
