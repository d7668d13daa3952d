/*
 * Deals balls out to new places and then makes them pulse in three phases. The manager shuffles
 * first and raises the static OnZoomBegan last; each controller subscribes while enabled and
 * starts its own routine on that signal. A ball must be enabled before the raise to join in.
 */
#include "common/fixed_step_wait.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace vermel {

/// A ball that swells and shrinks without end, with a lag that its colour tells.
class BallZoomController : public Component {
public:
    enum class eBallColor { RED, GREEN, BLUE };

    void Describe(Settings& settings) override { settings.Add("color", color); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static constexpr float SWELL_SECONDS = 1;
    static constexpr float SWOLLEN = 1.6f;

    // One cycle lasts 2 s, up to 1.6 and back to 1. Red waits 1 s and so starts about when blue is
    // largest; green waits 0.5 s, a quarter of a cycle.
    Routine Pulse() {
        if (color == eBallColor::BLUE) {
            co_await NextFrame();
        } else {
            const float lag = color == eBallColor::RED ? SWELL_SECONDS : SWELL_SECONDS / 2;
            Tween::ScaleTo(Object(), 1, lag);
            co_await FixedStepWait::Wait(lag);
        }
        Sequence(*this)
            .Add(Tween::ScaleTo(Object(), SWOLLEN, SWELL_SECONDS).With(Ease::InOutSine))
            .Add(Tween::ScaleTo(Object(), 1, SWELL_SECONDS).With(Ease::InOutSine))
            .Loops(Tween::FOREVER);
    }

    eBallColor color = eBallColor::RED;
};
REGISTER_COMPONENT(BallZoomController);

/// Shuffles the balls below it among their places, and sets all balls of the level pulsing.
class BallZoomManager : public Component {
public:
    static inline Event<> OnZoomBegan;

    void OnStarted() override {
        const auto balls = Object().GetAllInChildren<BallZoomController>();
        std::vector<Vec2> places;
        places.reserve(balls.size());
        // Read all the places before moving a ball, or some would be lost and others doubled.
        for (const auto& ball : balls) places.push_back(ball->Object().Position());
        for (const auto& ball : balls) {
            const auto place = places.begin() + Random::Index(places);
            ball->Object().SetPosition(*place);
            // Removing the place keeps two balls from sharing it. Three balls choose from 3, 2 and
            // 1 places, so the list is never empty at a draw.
            places.erase(place);
        }
        OnZoomBegan.Raise();
    }
};
REGISTER_COMPONENT(BallZoomManager);

// Defined down here because it needs the complete BallZoomManager.
void BallZoomController::OnEnabled() {
    BallZoomManager::OnZoomBegan.Add(this, [this] { Start(Pulse()); });
}

void BallZoomController::OnDisabled() {
    BallZoomManager::OnZoomBegan.Remove(this);
}

}  // namespace vermel
