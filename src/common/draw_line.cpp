#include "engine/render/line_renderer.h"

namespace vermel {

/// Keeps its object's line stretched between two objects.
class DrawLine : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("fromPoint", _fromPoint);
        settings.Require("toPoint", _toPoint);
    }

    void OnStarted() override {
        _lineRenderer = Get<LineRenderer>();
        _lineRenderer->SetWorldSpace(true);
    }

    /// Late, so that the line does not trail its ends by a frame. It goes when one of them does.
    void OnLateFrame() override {
        _lineRenderer->SetPoints(_fromPoint && _toPoint ? std::vector{_fromPoint->Position(), _toPoint->Position()}
                                                        : std::vector<Vec2>());
    }

private:
    Ref<SceneObject> _fromPoint;
    Ref<SceneObject> _toPoint;
    Ref<LineRenderer> _lineRenderer;
};
REGISTER_COMPONENT(DrawLine);

}  // namespace vermel
