/*
 * Plays named frame lists on one object and checks the visible sprite at chosen moments. The first
 * state starts by itself, and the calls of after add up on one clock, so each expectation depends
 * on the time passed before it.
 */
#include "engine/render/sprite_animator.h"

#include "support/engine_test.h"

namespace vermel {
namespace {

using SpriteAnimatorTest = EngineTest;

TEST_F(SpriteAnimatorTest, PlaysStatesByNameThenLoopsHoldsOrMovesOn) {
    Load(R"(objects:
- name: Cat
  SpriteRenderer: {}
  SpriteAnimator:
    states:
      - {name: Rest, frames: [Effects/Art/Dot, Effects/Art/Dash], fps: 1, loop: true}
      - {name: Twitch, frames: [Effects/Art/Star, Effects/Art/Puff], fps: 2, next: Rest}
      - {name: Sleep, frames: [Effects/Art/Star, Effects/Art/Drop]})");
    auto& animator = Find<SpriteAnimator>("Cat");
    const auto after = [this](float seconds) {
        Pass(seconds);
        return Find<SpriteRenderer>("Cat").GetSprite().Name();
    };
    EXPECT_EQ(after(1.5f), "Dash");
    // 2.5 seconds at one frame a second is frame 2, which wraps round to frame 0 of the two.
    EXPECT_EQ(after(1), "Dot");
    animator.Play("Twitch");
    EXPECT_EQ(after(0), "Star");
    EXPECT_EQ(after(0.7f), "Puff");
    // Twitch's two frames last 0.5 s each; after 1.2 s it has ended and Rest shows its first
    // frame.
    EXPECT_EQ(after(0.5f), "Dot");
    animator.Play("Sleep");
    EXPECT_EQ(after(3), "Drop");
    EXPECT_THROW(animator.Play("Dance"), Error);
}

}  // namespace
}  // namespace vermel
