#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Slides one of the fifth to seventh of a row of pieces off the screen, the later the further along it is.
class Stage141new : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("gimicks", _gimicks); }

    void OnStarted() override {
        const int index = Random::Range(4, 7);
        const float x = index % 2 == 1 ? -OFF_SCREEN : OFF_SCREEN;
        Sequence(*this).Wait(float(index) * 0.475f + 1).Add(Tween::MoveXTo(*_gimicks.at(index), x, 0.5f));
    }

private:
    static constexpr float OFF_SCREEN = 6.25f;

    std::vector<Ref<SceneObject>> _gimicks;
};
REGISTER_COMPONENT(Stage141new);

}  // namespace vermel
