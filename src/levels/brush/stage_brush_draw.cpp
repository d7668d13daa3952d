/*
 * One component hides the brush and, half a second later, switches on a pattern picked at random.
 * The other traces a path with its brush and breaks off part way: the head flies off, the spawner
 * comes on and the trace is killed. The trace and the break share one drawn duration, so the break
 * falls at the same share of it each time.
 */
#include "gimmicks/lines/traced_line.h"

namespace vermel {

/// Shows one of its hidden brush patterns, after a moment.
class StageBrushDraw : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("listParterm", _listParterm);
        settings.Require("brush", _brush);
    }

    void OnStarted() override {
        _brush->SetActive(false);
        After(0.5f, [this] {
            if (!_listParterm.empty()) Random::Pick(_listParterm)->SetActive(true);
        });
    }

private:
    std::vector<Ref<SceneObject>> _listParterm;
    Ref<SceneObject> _brush;
};
REGISTER_COMPONENT(StageBrushDraw);

/// A brush that paints along a path until its head flies off, which switches the spawner on.
class StageBrushDraw_Patterm : public TracedLine {
public:
    void Describe(Settings& settings) override {
        TracedLine::Describe(settings);
        settings.Require("brush", _brush);
        settings.Require("brushHead", _brushHead);
    }

    void OnStarted() override { ActivePatterm(); }

    void ActivePatterm() {
        const float seconds = Random::Range(2.f, 4.f);
        // A draw of 3 seconds breaks at 1.8, so the last 40 percent of the trace is not run.
        Sequence(*this).Wait(SHARE_BEFORE_BREAK * seconds).Call([this] {
            BreakBrushAnimation();
            Tween::KillAll(*_brush);
        });
        Trace(*_brush, seconds);
    }

    void BreakBrushAnimation() {
        _shouldAddPointForLineRenderer = false;
        // A quarter turn from wherever the head stands, such as from 30 to -60 degrees.
        Tween::LocalRotateTo(*_brushHead, _brushHead->LocalAngle() - 90, FLIGHT_SECONDS);
        Tween::LocalJumpTo(*_brushHead, Object().LocalPosition() + Vec2(1, -10), 4, 1, FLIGHT_SECONDS);
        // The spawner comes on as the flight starts, not when it ends 1.5 seconds later.
        _udonSpawn->Object().SetActive(true);
    }

private:
    static constexpr float SHARE_BEFORE_BREAK = 0.6f;
    static constexpr float FLIGHT_SECONDS = 1.5f;

    Ref<SceneObject> _brush;
    Ref<SceneObject> _brushHead;
};
REGISTER_COMPONENT(StageBrushDraw_Patterm);

}  // namespace vermel
