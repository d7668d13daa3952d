#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

namespace {

/// A pencil that draws a line through points and then switches a spawner on. The line is solid as far as `Solidify`
/// has made it so.
class PencilLine : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("listPoints", _listPoints);
        settings.Require("pencil", _pencil);
        settings.Require("lineRenderer", _lineRenderer);
        settings.Add("pathType", _pathType);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnFrame() override {
        if (!_shouldAddPointForLineRenderer || (_countTimeAdd -= Time::Delta()) > 0) return;
        _countTimeAdd = time_add;
        _lineRenderer->AddPoint(Object().ToLocal(_pencil->Position()));
        OnLineGrown();
    }

    /// Takes the children that a file left unnamed as the points.
    void FindListPoints() {
        _listPoints = Object().Children();
        std::erase_if(_listPoints, [](const auto& child) { return !child->NameContains(UNNAMED); });
    }

protected:
    void Draw() {
        if (_listPoints.empty()) FindListPoints();
        std::vector<Vec2> points;
        for (const auto& point : _listPoints) points.push_back(point->Position());
        _pencil->SetActive(true);
        _pencil->SetPosition(points.at(0));
        _lineRenderer->SetPoints({Object().ToLocal(points[0])});
        Tween::Follow(*_pencil, points, _pathType, DRAWING_SECONDS).Then([self = Ref<PencilLine>(this)] {
            if (self) self->ActiveUdonSpawn();
        });
        _countTimeAdd = time_add;
        _shouldAddPointForLineRenderer = true;
    }

    virtual void OnLineGrown() {}

    virtual void ActiveUdonSpawn() {
        _shouldAddPointForLineRenderer = false;
        _pencil->SetActive(false);
        _udonSpawn->Object().SetActive(true);
    }

    void Solidify() {
        std::vector<Vec2> points = _lineRenderer->Points();
        for (Vec2& point : points) point.y += EDGE_LIFT;
        Get<EdgeCollider>()->SetPoints(std::move(points));
    }

    Ref<SceneObject> _pencil;
    Ref<LineRenderer> _lineRenderer;

private:
    static constexpr std::string_view UNNAMED = "Object";
    static constexpr float DRAWING_SECONDS = 2;
    static constexpr float EDGE_LIFT = 0.05f;
    static constexpr float time_add = 1.f / 60;

    std::vector<Ref<SceneObject>> _listPoints;
    PathKind _pathType = PathKind::CatmullRom;
    Ref<UdonSpawn> _udonSpawn;
    bool _shouldAddPointForLineRenderer = false;
    float _countTimeAdd = 0;
};

}  // namespace

/// Draws a line that turns solid when it is finished, and stays.
class PattermController : public PencilLine {
public:
    void OnStarted() override { ActivePatterm(); }
    void ActivePatterm() { Draw(); }

private:
    void ActiveUdonSpawn() override {
        PencilLine::ActiveUdonSpawn();
        Solidify();
    }
};
REGISTER_COMPONENT(PattermController);

/// Draws a line that is solid as it grows, and rubs it out again from its end.
class DrawLineController : public PencilLine {
public:
    void Describe(Settings& settings) override {
        PencilLine::Describe(settings);
        settings.Require("eraser", _eraser);
    }

    void OnStarted() override {
        _pencil->SetActive(false);
        Start(ActivePatterm());
    }

    Routine ActivePatterm() {
        co_await Seconds(1);
        Draw();
    }

private:
    static constexpr std::size_t STUB_POINTS = 2;

    void OnLineGrown() override { Solidify(); }

    void ActiveUdonSpawn() override {
        _eraser->SetPosition(_pencil->Position());
        PencilLine::ActiveUdonSpawn();
        Start(Erase());
    }

    Routine Erase() {
        co_await Seconds(Random::Range(0.75f, 1.5f));
        _eraser->SetActive(true);
        for (std::vector<Vec2> points = _lineRenderer->Points(); points.size() > STUB_POINTS;) {
            co_await NextFrame();
            points.pop_back();
            _lineRenderer->SetPoints(points);
            _eraser->SetPosition(Object().ToWorld(points.back()));
            Solidify();
        }
        Tween::FadeTo(*_eraser->Get<Renderer>(), 0, 0.1f);
    }

    Ref<SceneObject> _eraser;
};
REGISTER_COMPONENT(DrawLineController);

}  // namespace vermel
