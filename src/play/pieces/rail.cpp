#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/path.h"

namespace vermel {

/// Gives its object's line and edge collider one shape: a smooth curve through points, or straight legs between them.
class Rail : public Builder {
public:
    void Describe(Settings& settings) override {
        settings.Require("points", _points);
        settings.Add("smooth", _isSmooth);
    }

    void Build() override {
        const std::vector<Vec2> shape = Path(_points, _isSmooth ? PathKind::CatmullRom : PathKind::Linear).Points();
        for (const auto& line : Object().GetAllInChildren<LineRenderer>()) line->SetPoints(shape);
        if (const auto edge = Get<EdgeCollider>()) edge->SetPoints(shape);
    }

private:
    std::vector<Vec2> _points;
    bool _isSmooth = true;
};
REGISTER_COMPONENT(Rail);

}  // namespace vermel
