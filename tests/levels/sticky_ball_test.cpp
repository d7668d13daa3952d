#include "engine/physics/joint.h"
#include "play/spawners/udon_spawn.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using StickyBall = EngineTest;

TEST_F(StickyBall, GluesTheStrandUnlessItWasCutFirst) {
    for (const bool isCut : {false, true}) {
        Load(R"(objects:
  - {use: Udon/Prefabs/PlacedUdon, at: [2, 0], with: {type: Kinematic}}
  - {name: Ball, Rigidbody: {type: Kinematic, gravityScale: 0}, CircleCollider: {radius: 0.5}, StageTogeStickyVermel: {}}
  - {name: Comb, at: [9, 0], BoxCollider: {size: [1, 1], trigger: true}, CurverRemoveHingeJoint: {stageTogeStickyVermel: Ball}})");
        UdonSpawn::OnUdonSpawn.Raise(Find("Udon"));
        Pass(5);
        const auto hinges = FindAll<HingeJoint>().size();
        if (isCut) Find("Comb").SetPosition(Find("Ball").Position());
        Pass(3);
        EXPECT_EQ(FindAll<HingeJoint>().size() > hinges, !isCut);
    }
}

}  // namespace
}  // namespace vermel
