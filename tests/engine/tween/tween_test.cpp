/*
 * Runs tweens on a scene object and compares its position or scale at exact moments with values
 * worked out by hand. Pass moves the clock on in ordinary steps, while engine->Frame makes one
 * long frame, which shows whether steps and calls within it get lost. Unless told otherwise a
 * Tween eases out, reaching three quarters of its way at half time, and many of the expected
 * numbers rest on that.
 */
#include "engine/tween/tween.h"

#include <optional>

#include <gmock/gmock.h>

#include "engine/tween/tween_components.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& thing = *SceneObject::Create("Thing");
};

TEST_F(TweenTest, TheSmoothStepStartsAndEndsFlatAndMeetsItsCubic) {
    for (const float t : {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.f})
        EXPECT_NEAR(Eased(Ease::SmoothStep, t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
    constexpr float STEP = 1e-3f;
    // The slope near the start is about 3 * STEP, or 0.003.
    EXPECT_LT(Eased(Ease::SmoothStep, STEP) / STEP, 0.01f);
    EXPECT_LT((1 - Eased(Ease::SmoothStep, 1 - STEP)) / STEP, 0.01f);
    // The sine ease is flat at both ends too, but gives 0.1464 here against 0.15625, so the two
    // cannot be swapped unnoticed.
    EXPECT_GT(std::abs(Eased(Ease::SmoothStep, 0.25f) - Eased(Ease::InOutSine, 0.25f)), 0.009f);
}

TEST_F(TweenTest, EasesOutByDefaultAndOnlyUnscaledOnesRunThroughAPause) {
    Tween::MoveXTo(thing, 4, 1);
    Tween::MoveYTo(thing, 4, 1).With(Ease::Linear).Unscaled();
    Pass(0.5f);
    Time::SetScale(0);
    Pass(0.25f);
    // The scaled tween stopped at half time, at 0.75 * 4; the unscaled linear one ran 0.75 s and
    // reaches 3 as well.
    EXPECT_NEAR(thing.Position().x, 3, 1e-4);
    EXPECT_NEAR(thing.Position().y, 3, 1e-4);
}

TEST_F(TweenTest, ASequenceReadsStartValuesLateAndSkipsNoCallInALongFrame) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(thing.Position().x); };
    Sequence(thing)
        .Add(Tween::MoveXTo(thing, 1, 0.01f))
        .Call(look)
        .Wait(0.01f)
        .Add(Tween::MoveXTo(thing, 3, 0.01f))
        .Call(look)
        .Loops(3)
        .Then(look);
    engine->Frame(0.025f);
    // The second move is at half time, having started from 1: 1 + 0.75 * 2 = 2.5. Had it read its
    // start when the sequence was built, it would be at 2.25.
    EXPECT_NEAR(thing.Position().x, 2.5f, 1e-3);
    // One frame finishes the remaining loops, 0.09 s in all, and still has to make every call in
    // order.
    engine->Frame(0.1f);
    EXPECT_THAT(seen, ::testing::ElementsAre(1, 3, 1, 3, 1, 3, 3));
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
    for (const auto& [loop, expected] :
         {std::pair(Loop::Restart, 0.25f), {Loop::Yoyo, 0.75f}, {Loop::Incremental, 1.25f}}) {
        thing.SetPosition({});
        Tween tween = Tween::MoveXTo(thing, 1, 1).With(Ease::Linear).Loops(Tween::FOREVER, loop);
        Pass(1.25f);
        // A quarter into the second round: begun again from 0, on the way back from 1, or carried
        // on beyond 1.
        EXPECT_NEAR(thing.Position().x, expected, 1e-3);
        // An endless tween would go on moving the object during the next case.
        tween.Kill();
    }
    thing.SetPosition({});
    Sequence(thing).Add(Tween::MoveXTo(thing, 1, 0.5f)).Add(Tween::MoveXTo(thing, 5, 0.5f)).Loops(2, Loop::Yoyo);
    Pass(2);
    // The first second runs both moves forwards and the second undoes them in reverse order, back
    // to the exact start.
    EXPECT_EQ(thing.Position().x, 0);
}

TEST_F(TweenTest, NothingRunsAfterAKillOrForADestroyedTarget) {
    const auto other = SceneObject::Create("Other");
    std::string calls;
    Tween::MoveTo(*other, {1, 1}, 1).Then([&] { calls += "dead target "; });
    // The sequence belongs to thing, so it goes on after the target of its first step is
    // destroyed. The first call then kills the very sequence that is running it, and the second
    // call must not follow.
    Sequence(thing).Add(Tween::ScaleTo(*other, 2, 1)).Call([&] { Tween::KillAll(thing), calls += "kill "; }).Call([&] {
        calls += "killed ";
    });
    Destroy(other);
    Pass(2);
    EXPECT_EQ(calls, "kill ");
}

TEST_F(TweenTest, PathsAreTravelledEvenlyAndJumpsAndShakesLand) {
    Tween::Follow(thing, {{1, 0}, {1, 3}}, PathKind::Linear, 1).With(Ease::Linear);
    Pass(0.5f);
    // The path leads from the origin by (1, 0) to (1, 3) and is 4 long, so half the time covers 2
    // and ends at (1, 1). Equal time for each stretch would end at (1, 0).
    EXPECT_LT(Distance(thing.Position(), {1, 1}), 1e-3);
    Pass(0.5f);
    Sequence(thing)
        .Add(Tween::JumpTo(thing, {3, 3}, 2, 1, 1).With(Ease::Linear))
        .Add(Tween::Shake(thing, {1, 1}, 10, 1));
    Pass(0.5f);
    // The jump goes from (1, 3) to (3, 3), and its middle lies 2 above the line between them.
    EXPECT_LT(Distance(thing.Position(), {2, 5}), 1e-3);
    Pass(1.5f);
    EXPECT_LT(Distance(thing.Position(), {3, 3}), 1e-3);
}

TEST_F(TweenTest, AJumpEasesLikeAnyOtherMotionAndItsHopsGoAlong) {
    // Halfway through a jump of one hop 2 high from the origin to (4, 0): the ease times the flight and the hop alike.
    for (const auto& [ease, expected] :
         {std::pair(std::optional<Ease>(), Vec2(3, 1.5f)), {Ease::Linear, {2, 2}}, {Ease::InQuad, {1, 1.5f}}}) {
        thing.SetPosition({});
        Tween jump = Tween::JumpTo(thing, {4, 0}, 2, 1, 1);
        if (ease) jump.With(*ease);
        Pass(0.5f);
        EXPECT_LT(Distance(thing.Position(), expected), 1e-3) << (ease ? int(*ease) : -1);
        Pass(0.5f);
        EXPECT_LT(Distance(thing.Position(), {4, 0}), 1e-3);
    }
}

TEST_F(TweenTest, AComponentPlaysWhenEnabledAndAPopupsEntranceReplays) {
    Load(R"(objects:
      - {name: Door, PositionTween: {enabled: false, to: [2, 0], duration: 1, delay: 0.5}}
      - {name: Popup, ScaleTween: {from: [0, 0], to: [1, 1], duration: 0.2, replayOnShow: true}})");
    Pass(1);
    Find<PositionTween>("Door").SetEnabled(true);
    Pass(1);
    // Half a second of delay and half of the tween have passed. The component is at its midpoint,
    // where a Tween's default ease would already be at 1.5.
    EXPECT_NEAR(Find("Door").Position().x, 1, 0.05);
    Pass(1);
    EXPECT_EQ(Find("Door").Position().x, 2);
    // A finished component switches itself off.
    EXPECT_FALSE(Find<PositionTween>("Door").IsEnabled());

    Find("Popup").SetActive(false);
    Find("Popup").SetActive(true);
    // No frame has run since the popup was shown, so it never appears at full size before its
    // entrance.
    EXPECT_EQ(Find("Popup").LocalScale().x, 0);
    Pass(0.3f);
    EXPECT_EQ(Find("Popup").LocalScale().x, 1);
}

}  // namespace
}  // namespace vermel
