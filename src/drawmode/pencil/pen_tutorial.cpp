/*
 * Plays a looping drawing demonstration. ActivePatterm fades the pencil in and sends it along the
 * line, ActiveUdonSpawn fades it out and schedules the next pass, and OnFrame ends the loop once
 * PencilManager reports a touch.
 */
#include "drawmode/pencil/pencil_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Moves a pencil along a line again and again, until the player first touches the screen.
class PenTutorial : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("pencil", _pencil);
        settings.Require("pencilSprite", _pencilSprite);
        settings.Require("lineRenderer", _lineRenderer);
        settings.Add("pathType", _pathType);
        settings.Add("penSpeed", penSpeed);
    }

    void OnStarted() override { ActivePatterm(); }

    void OnFrame() override {
        if (stopTutorial || !PencilManager::Instance()->stopTutorial) return;
        // The pencil is hidden only once, and a callback still pending finds this flag and returns
        // without starting another pass.
        stopTutorial = true;
        _pencil->SetActive(false);
    }

private:
    void ActivePatterm() {
        if (stopTutorial) return;
        const std::vector<Vec2>& path = _lineRenderer->Points();
        // The line needs at least one point, as at(0) throws on an empty path.
        _pencil->SetPosition(path.at(0));
        Sequence(*this)
            .Add(Tween::FadeTo(*_pencilSprite, 1, 0.1f))
            .Add(Tween::Follow(*_pencil, path, _pathType, penSpeed))
            .Then([this] { ActiveUdonSpawn(); });
    }

    void ActiveUdonSpawn() {
        if (stopTutorial) return;
        Tween::FadeTo(*_pencilSprite, 0, 0.25f);
        // The 0.25 s fade is over before this 0.5 s wait, so the jump back to the start isn't
        // seen.
        After(0.5f, [this] { ActivePatterm(); });
    }

    Ref<SceneObject> _pencil;
    Ref<Renderer> _pencilSprite;
    Ref<LineRenderer> _lineRenderer;
    PathKind _pathType = PathKind::CatmullRom;
    float penSpeed = 1.25f;  // Seconds a pass.
    bool stopTutorial = false;
};
REGISTER_COMPONENT(PenTutorial);

}  // namespace vermel
