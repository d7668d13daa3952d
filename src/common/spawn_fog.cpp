#include "engine/core/component.h"

namespace vermel {

/// Drifts two layers of fog sideways. The one that has passed jumps behind the other, so the fog never ends.
class SpawnFog : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("fogsList", _fogsList); }

    void OnStarted() override {
        const float speed = float(Random::Range(1, 3));
        _randomDirection = Random::Coin() ? speed : -speed;
    }

    void OnFrame() override {
        const float forward = std::copysign(1.f, _randomDirection);
        for (int i = 0; i < std::ssize(_fogsList); ++i) {
            Vec2 position = _fogsList[i]->Position();
            if (position.x * forward > OUT_OF_SIGHT)
                position.x = _fogsList.at(std::abs(i - 1))->Position().x - forward * LAYER_WIDTH;
            _fogsList[i]->SetPosition(position + Vec2(_randomDirection * Time::Delta(), 0));
        }
    }

private:
    static constexpr float OUT_OF_SIGHT = 25;
    static constexpr float LAYER_WIDTH = 27;

    std::vector<Ref<SceneObject>> _fogsList;
    /// Units a second.
    float _randomDirection = 0;
};
REGISTER_COMPONENT(SpawnFog);

}  // namespace vermel
