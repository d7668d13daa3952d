/*
 * Feeds presses and releases into the static Input and reads back, one frame at a time, the finger
 * ids and phases that result, then checks which addresses a Device passes on to its browser
 * callback. The input tests run on the engine fixture, while the device test needs no engine.
 */
#include "engine/host/input.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace vermel {
namespace {

using ::testing::ElementsAre;
using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    std::vector<std::pair<int, TouchPhase>> NextTouches() {
        Frames();
        std::vector<std::pair<int, TouchPhase>> seen;
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.fingerId, touch.phase);
        return seen;
    }
};

TEST_F(InputTest, TouchesWithinOneFrameLoseNoPhase) {
    Input::Press(5, {1, 1});
    Input::Release(5, {9, 1});
    Input::Press(5, {2, 2});
    for (const TouchPhase phase : {Began, Moved, Ended, Began, Stationary})
        EXPECT_THAT(NextTouches(), ElementsAre(std::pair(0, phase)));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndTheBackgroundCancelsThem) {
    Input::Press(70, {});
    Input::Press(80, {});
    Input::Release(70, {});
    // The first frame shows both fingers as Began and the second ends 70, which frees id 0. Finger
    // 90 then takes 0 instead of 2, yet is listed after id 1.
    Frames(2);
    Input::Press(90, {});
    EXPECT_THAT(NextTouches(), ElementsAre(std::pair(1, Stationary), std::pair(0, Began)));
    engine->SetInBackground(true);
    EXPECT_THAT(NextTouches(), ElementsAre(std::pair(1, Cancelled), std::pair(0, Cancelled)));
    EXPECT_TRUE(NextTouches().empty());
}

TEST(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    const Device device{.browser = [&](const std::string& url) { opened.push_back(url); }};
    for (const char* url :
         {"", "http", "https://", "file:///etc/passwd", "-https://a", "https://a b", "HTTPS://example.org"})
        device.OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org"));
}

}  // namespace
}  // namespace vermel
