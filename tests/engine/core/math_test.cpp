#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace vermel {
namespace {

TEST(MathTest, ARotationBlendsAsNormalisedTurnsTheShorterWayRound) {
    struct Case {
        float from, to, t, blended;
    };
    for (const Case& c : {
             Case{0, 90, 0.5f, 45},           // halfway is halfway
             Case{0, 90, 0.25f, 21.598f},     // a share of the angle would give 22.5
             Case{0, 170, 0.1f, 12.512f},     // and here 17: far apart, the blend turns slower
             Case{170, -170, 0.5f, 180},      // across the half turn, not back through 0
             Case{10, 350, 0.5f, 0},          //
             Case{300, 20, 0.25f, 319.372f},  //
             Case{0, 90, 2, 90},              // the factor is held to [0, 1]
             Case{0, 90, -1, 0},              //
             Case{30, 30, 0.7f, 30},          //
         })
        EXPECT_NEAR(DeltaAngle(c.blended, BlendRotation(c.from, c.to, c.t)), 0, 0.01f)
            << c.from << " to " << c.to << " by " << c.t;
}

}  // namespace
}  // namespace vermel
