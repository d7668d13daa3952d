#pragma once

#include <limits>

#include "engine/render/sprite_renderer.h"
#include "gimmicks/balloons/drifting_carrier.h"

namespace vermel {

enum class BallonColor { Orenge, Purple, Yellow, RandomColor };

/// A balloon that carries a strand until it bursts or lets go.
class Ballon : public DriftingCarrier {
public:
    /// A burst height that is never reached.
    static constexpr float NEVER_BURST = std::numeric_limits<float>::max();

    Ballon() : DriftingCarrier(CROSS_CUT_SPEED_RATE) {}

    void Describe(Settings& settings) override;
    void OnFrame() override;

    /// Hangs the strand. It bursts from the height `burstBorder.y`, within `burstBorder.x` of the middle.
    void Init(Ref<SceneObject> udon, BallonColor color, Vec2 velocity, float crosscutLine, Vec2 burstBorder);
    void SetBallonImageOrder(int layer, int order);
    void HideImage() { _ballonImage->SetEnabled(false); }

    // Without a strand these do nothing.
    /// Lets go, and stays where it is.
    void DisconnectUdon();
    void BallonExplosive();

private:
    static constexpr float CROSS_CUT_SPEED_RATE = 0.01f;

    void BurstIfNeeded();
    void Burst();
    template <class T>
    const T& ByColor(const T& orange, const T& purple, const T& yellow) const {
        return _color == BallonColor::Yellow ? yellow : _color == BallonColor::Purple ? purple : orange;
    }

    Ref<SpriteRenderer> _ballonImage;
    Sprite _orengeBallonSprite;
    Sprite _purpleBallonSprite;
    Sprite _yellowBallonSprite;
    Ref<SceneObject> _orengeBurst;
    Ref<SceneObject> _purpleBurst;
    Ref<SceneObject> _yellowBurst;
    BallonColor _color = BallonColor::Orenge;
    Vec2 _burstBorder{0, NEVER_BURST};
};

/// The balloons that spawners have made so far, in the spawners' order.
template <class Spawner>
std::vector<Ref<Ballon>> BallonsOf(const std::vector<Ref<Spawner>>& spawners) {
    std::vector<Ref<Ballon>> ballons;
    for (const auto& spawner : spawners)
        if (spawner && spawner->Ballon()) ballons.push_back(spawner->Ballon());
    return ballons;
}

}  // namespace vermel
