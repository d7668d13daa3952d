#include "engine/physics/joint.h"
#include "play/spawners/udon_spawn.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using StickyBall = EngineTest;

TEST_F(StickyBall, GluesTheStrandUnlessItWasCutFirst) {
    // Seconds after the start at which the comb reaches the ball: before it drops, while it pulls, or never.
    for (const float cutAt : {1.f, 5.f, 99.f}) {
        const bool isCut = cutAt < 8;
        Load(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [2, 0], with: {type: Kinematic}}
  - {name: Ball, Rigidbody: {type: Kinematic, gravityScale: 0}, CircleCollider: {radius: 0.5}, StageTogeStickyVermel: {}}
  - {name: Comb, at: [9, 0], BoxCollider: {size: [1, 1], trigger: true}, CurverRemoveHingeJoint: {stageTogeStickyVermel: Ball}})");
        UdonSpawn::OnUdonSpawn.Raise(Find("Udon"));
        const auto hinges = FindAll<HingeJoint>().size();
        Pass(std::min(cutAt, 5.f));
        if (isCut) Find("Comb").SetPosition(Find("Ball").Position());
        Pass(8 - std::min(cutAt, 5.f));
        EXPECT_EQ(FindAll<HingeJoint>().size() > hinges, !isCut) << "cut at " << cutAt;
    }
}

}  // namespace
}  // namespace vermel
