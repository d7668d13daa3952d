/*
 * Follows the time scale through nested changes, where restoring walks back one step at a time.
 */
#include "common/time_extension.h"

#include "support/engine_test.h"

namespace vermel {
namespace {

using TimeExtensionTest = EngineTest;

TEST_F(TimeExtensionTest, SlowMotionSurvivesAPause) {
    TimeExtension::SetTimeScale(0.4f);
    TimeExtension::SetTimeScale(0);
    EXPECT_EQ(Time::Scale(), 0);
    // The way back from 0 is 0.4, then the 1 from before the first change; with nothing left to
    // restore, it stays at 1.
    for (const float restored : {0.4f, 1.f, 1.f}) {
        TimeExtension::RestoreTimeScale();
        EXPECT_EQ(Time::Scale(), restored);
    }
}

TEST_F(TimeExtensionTest, ClearingKeepsTheScaleButForgetsTheWayBack) {
    TimeExtension::SetTimeScale(0.4f);
    TimeExtension::SetTimeScale(0);
    TimeExtension::ClearTimeStack();
    EXPECT_EQ(Time::Scale(), 0);
    TimeExtension::RestoreTimeScale();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vermel
