/*
 * Feeds touches to a `FallThroughCatcher` that lies beside a button, and compares the events it
 * raises, written one after another into `heard`, with the expected text.
 */
#include "common/fall_through_catcher.h"

#include <fmt/core.h>

#include "engine/host/input.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

class FallThroughCatcherTest : public EngineTest {
protected:
    FallThroughCatcherTest() {
        Load(R"(objects:
          - FallThroughCatcher: {}
          - {use: UI/Screen, children: [{use: UI/Button}]})");
        auto* catcher = FindFirst<FallThroughCatcher>().Get();
        catcher->onPress.Add(catcher, [this](bool pressed) { heard += pressed ? "down " : "up "; });
        catcher->onDrag.Add(catcher, [this](Vec2 delta) { heard += fmt::format("drag{:g} ", delta.x); });
        catcher->onPinch.Add(catcher, [this](float ratio) { heard += fmt::format("pinch{:g} ", ratio); });
        catcher->onPinchEnd.Add(catcher, [this] { heard += "unpinch "; });
    }

    // Lets frames go by after each touch event, so that every move is taken by itself.
    void Do(void (*action)(long, Vec2), long finger, float x, float y = 100) {
        action(finger, {x, y});
        Frames();
    }

    std::string heard;
};

// From 375 the move to 376 is swallowed, then 378 gives 2 and 428 gives 50. The round at y = 667
// lands on the button and adds nothing.
TEST_F(FallThroughCatcherTest, EachDragLosesItsFirstMoveAndAButtonKeepsItsTouches) {
    for (const float y : {100.f, 667.f, 100.f}) {  // The button is in the middle.
        Do(Input::Press, 0, 375, y);
        for (const float x : {376.f, 378.f, 428.f}) Do(Input::Drag, 0, x, y);
        Do(Input::Release, 0, 428, y);
    }
    EXPECT_EQ(heard, "down drag2 drag50 up down drag2 drag50 up ");
}

// The first pinch move sets the measure: the fingers are 200 apart and it gives 1. At 100 apart it
// gives 0.5. After the lift, 300 to 305 is a drag of 5 at once, with no move lost.
TEST_F(FallThroughCatcherTest, ASecondFingerTurnsADragIntoAPinchUntilItLifts) {
    Do(Input::Press, 0, 100);
    Do(Input::Drag, 0, 110);
    Do(Input::Press, 1, 400);
    Do(Input::Drag, 0, 200);
    Do(Input::Drag, 0, 300);
    Do(Input::Release, 1, 400);
    Do(Input::Drag, 0, 305);
    EXPECT_EQ(heard, "down down pinch1 pinch0.5 up unpinch drag5 ");
}

}  // namespace
}  // namespace vermel
