/*
 * Frees a strand and plays the balloon's break when a "Nestle" object enters the trigger.
 * OnStarted arms the balloon, and OnTriggerEnter disarms it, starts Break and tells the listeners
 * where it happened.
 */
#include "gimmicks/balloons/big_balloon.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/tween/tween_components.h"
#include "play/strand/bodies.h"

namespace vermel {
namespace {

constexpr int STRAND_TIPS = 14;
constexpr int BREAK_FRAMES = 4;
constexpr float FRAME_SECONDS = 0.075f;
constexpr float FADE_SECONDS = 0.2f;

}  // namespace

void BigBalloon::Describe(Settings& settings) {
    settings.Require("mainUdon", _mainUdon);
    settings.Require("nextParent", _nextParent);
}

void BigBalloon::OnStarted() {
    _shouldBreak = true;
    _spriteRenderer = Get<SpriteRenderer>();
    _mainUdon->SetGoalTipNum(STRAND_TIPS);
}

void BigBalloon::OnTriggerEnter(Collider& other) {
    // The name is tested first, so other objects do not use up the one break. The exchange turns
    // away a second needle.
    if (!other.Object().NameContains("Nestle") || !std::exchange(_shouldBreak, false)) return;
    Start(Break());
    OnBalloonBreak.Raise(Object().Position());
}

Routine BigBalloon::Break() {
    SceneObject& strand = _mainUdon->Object();
    strand.SetParent(_nextParent);
    Object().SetParent(_nextParent);
    if (const auto edges = strand.GetAll<EdgeCollider>(); !edges.empty()) Random::Pick(edges)->SetEnabled(true);
    SetBodyTypes(strand, BodyType::Dynamic);

    for (int frame = 1; frame <= BREAK_FRAMES; ++frame) {
        // A picture that does not load leaves the last one showing but still takes its time, so
        // the fade starts after 4 x 0.075 = 0.3 seconds either way.
        if (const Sprite sprite = Sprite::Load(fmt::format("Udon/Sprite/New/big_balloon_{}", frame)))
            _spriteRenderer->SetSprite(sprite);
        co_await Seconds(FRAME_SECONDS);
    }
    AlphaTween::Begin(Object(), FADE_SECONDS, 0);
}

REGISTER_COMPONENT(BigBalloon);

}  // namespace vermel
