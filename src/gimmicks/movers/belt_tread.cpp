#include <cmath>

#include "engine/physics/effector.h"
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Runs a belt's tread and rollers at the speed of its surface, by showing pictures of one stretch of tread drawn a
/// step further on each. The surface's speed is read every frame, so a belt that a switch turns round shows it.
///
/// Settings: frames (the pictures, in the order that carries to the right), period (the tread's repeat, in units),
/// arrow (a sprite that points the way the surface carries; optional).
class BeltTread : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("frames", _frames);
        settings.Require("period", _period);
        settings.Add("arrow", _arrow);
    }

    void OnStarted() override {
        _surface = Get<SurfaceEffector>();
        _renderer = Get<SpriteRenderer>();
        Show();
    }

    void OnFrame() override {
        _travelled = std::fmod(_travelled + _surface->Speed() * Time::Delta(), _period);
        Show();
    }

private:
    void Show() {
        if (_frames.empty() || _period <= 0) return;
        const float steps = float(_frames.size());
        const float turn = _travelled / _period;  // From -1 to 1.
        const auto frame = std::size_t(std::floor((turn < 0 ? turn + 1 : turn) * steps)) % _frames.size();
        _renderer->SetSprite(_frames[frame]);
        if (_arrow) _arrow->SetFlipX(_surface->Speed() < 0);
    }

    std::vector<Sprite> _frames;
    float _period = 0;
    Ref<SpriteRenderer> _arrow;
    Ref<SurfaceEffector> _surface;
    Ref<SpriteRenderer> _renderer;
    float _travelled = 0;
};
REGISTER_COMPONENT(BeltTread);

}  // namespace vermel
