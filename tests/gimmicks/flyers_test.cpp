#include "engine/core/time.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using FlyersTest = EngineTest;

TEST_F(FlyersTest, ARocketClimbsSevenAndAHalfUnitsASecondOfGameTime) {
    // Frames outnumber physics steps, and each frame's climb must reach the body.
    for (const float scale : {1.f, 0.5f}) {
        Load(R"(objects:
          - {name: Smoke, active: false}
          - name: Rocket
            at: [0, -6]
            Rigidbody: {type: Kinematic}
            BoxCollider: {size: [0.35, 0.9], trigger: true}
            RocketController: {smokeTemplate: Smoke})");
        Time::SetScale(scale);
        Pass(2 / scale);
        EXPECT_NEAR(Find("Rocket").Position().y, -6 + 15, 0.3f) << "at a time scale of " << scale;
        Time::SetScale(1);
    }
}

}  // namespace
}  // namespace vermel
