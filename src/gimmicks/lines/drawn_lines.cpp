#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "gimmicks/lines/traced_line.h"

namespace vermel {

namespace {

/// A pencil that draws a line through points and then switches a spawner on. The line is solid as far as `Solidify`
/// has made it so.
class PencilLine : public TracedLine {
public:
    void Describe(Settings& settings) override {
        TracedLine::Describe(settings);
        settings.Require("pencil", _pencil);
    }

protected:
    void Draw() {
        Trace(*_pencil, DRAWING_SECONDS).Then([self = Ref<PencilLine>(this)] {
            if (self) self->ActiveUdonSpawn();
        });
    }

    void Solidify() {
        std::vector<Vec2> points = _lineRenderer->Points();
        for (Vec2& point : points) point.y += EDGE_LIFT;
        Get<EdgeCollider>()->SetPoints(std::move(points));
    }

    Ref<SceneObject> _pencil;

private:
    static constexpr float DRAWING_SECONDS = 2;
    static constexpr float EDGE_LIFT = 0.05f;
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
