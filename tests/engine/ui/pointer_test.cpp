/*
 * Sends touches and scrolling through Input to buttons, a scrolling list and its bar, and checks
 * what gets clicked and where the content ends up. The fixture adds the name of each clicked
 * button to clicks, so one string tells both which were hit and in what order. Positions are given
 * in points, with the origin at the centre of the screen, and Swipe turns them into screen pixels.
 */
#include "engine/host/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        Restart({.device = {.width = 1536, .height = 2048}});
        Load(R"(objects:
          - UiRoot: {}
            children:
              - {name: Corner, Anchor: {side: TopLeft, offset: [50, -50]}, Button: {size: [80, 80]}}
              - name: List
                ScrollView: {size: [200, 300], content: Rows, scrollBar: Bar, padding: 0}
                children:
                  - name: Rows
                    Grid: {cellSize: [100, 100], columns: 1}
                    children: [{name: "Row${i}", repeat: 20, Button: {size: [200, 100]}}]
              - {name: Bar, at: [150, 0], ScrollBar: {size: [20, 300]}}
              - {name: Popup, active: false, Picture: {solid: true, fullScreen: true, blocksTouches: true}})");
        for (const auto& button : FindAll<Button>())
            button->OnClicked.Add(button.Get(), [this, button] { clicks += button->Object().Name(); });
        Frames();
    }

    /// In points.
    void Swipe(Vec2 from, Vec2 to, int frames = 1) {
        // A frame runs after every drag and after the release, so the engine sees the steps of the
        // gesture one by one. frames must be at least 1, as the way is divided by it.
        Input::Press(0, UiRoot::ToScreen().Point(from));
        for (int i = 0; i <= frames; ++i) {
            Input::Drag(0, UiRoot::ToScreen().Point(Lerp(from, to, float(i) / float(frames))));
            Frames();
        }
        Input::Release(0, UiRoot::ToScreen().Point(to));
        Frames();
    }
    // The small drift imitates a real finger and must still count as a click.
    void Tap(Vec2 point) { Swipe(point, point + Vec2(3, 3)); }

    std::string clicks;
};

TEST_F(PointerTest, OnlyAnUncoveredInteractableButtonLiftedOnIsClicked) {
    // The screen reaches 667 points up, and the anchor sets the button 50 in from the top left
    // corner.
    const Vec2 corner(-450, 617);
    Tap(corner);
    Tap({0, 100});
    Tap({0, -200});  // Row 3 lies there, clipped away.
    // Pressed on the button but lifted elsewhere, which must not click it.
    Swipe(corner, {0, 400});
    Find<Button>("Row1").SetInteractable(false);
    Tap({0, 0});
    Find("Popup").SetActive(true);
    Tap(corner);
    // Row 0 lies at y = 100 in the list. The clipped row, the abandoned press, the disabled row
    // and the covered corner add nothing.
    EXPECT_EQ(clicks, "CornerRow0");
}

TEST_F(PointerTest, DraggingAListGlidesItToItsEndAndClicksNothing) {
    const auto& list = Find<ScrollView>("List");
    Swipe({0, -100}, {0, 100}, 10);
    EXPECT_NEAR(list.ContentPosition(), 300, 45);
    Pass(2);
    // The finger has long been lifted, so this distance comes from the glide.
    EXPECT_GT(list.ContentPosition(), 500);

    Input::Scroll(-100, UiRoot::ToScreen().origin);
    Frames();
    // The list's lower edge is at -150 and a row is 100 high, so the last row rests at -100 when
    // the content is at its end.
    EXPECT_NEAR(Find("Row19").Position().y, -100, 0.01);
    EXPECT_FLOAT_EQ(Find<ScrollBar>("Bar").Value(), 1);

    // Drags the bar far past its upper end at 150; the list must stop at its first row.
    Swipe({150, 0}, {150, 400});
    EXPECT_NEAR(Find("Row0").Position().y, 100, 0.01);
    EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace vermel
