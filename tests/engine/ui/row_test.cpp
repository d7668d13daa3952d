/*
 * Checks the layout of a button's icon and label with no text, a short text and one too long for
 * the button. A frame runs after each change of text, before the bounds are read.
 */
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using RowTest = EngineTest;

TEST_F(RowTest, AButtonsIconAndTextStayCentredAndInside) {
    Load("objects: [{use: UI/Screen, children: [{use: UI/Button, with: {icon: play, width: 300}}]}]");
    EXPECT_FLOAT_EQ(Find("Icon").Position().x, 0);

    for (const char* text : {"Go", "A text that is much too long"}) {
        Find<Label>("Label").SetText(text);
        Frames();
        const Rect icon = Find<Widget>("Icon").Bounds();
        const Rect label = Find<Widget>("Label").Bounds();
        EXPECT_LT(icon.max.x, label.min.x);
        // Equal margins left and right mean that the pair is centred as a whole, not either part
        // by itself.
        EXPECT_NEAR(icon.min.x, -label.max.x, 0.01);
        // 150 is half of the button's width, so even the long text must end inside it.
        EXPECT_LT(label.max.x, 150);
    }
}

}  // namespace
}  // namespace vermel
