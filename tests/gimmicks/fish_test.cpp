#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon_fragment.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

/// Counts the touches that begin on its object.
class TouchTally : public Component {
public:
    void OnContactEnter(const Contact&) override { ++begun; }
    int begun = 0;
};
REGISTER_COMPONENT(TouchTally);

using FishTest = EngineTest;

TEST_F(FishTest, AnAngryFishBitesOnceForEachTouchThatBegins) {
    // The strand hangs from a hook, so that the fish nosing it keeps touching it for a while.
    Load(R"(objects:
      - name: Hook
        at: [0, 2]
        Rigidbody: {type: Kinematic}
        DistanceJoint: {connectedBody: Udon/Tip, autoDistance: false, distance: 0}
        children: [{use: Udon/Prefabs/PlacedUdon, at: [0, 0.1], with: {path: [[0, 0], [0, -3]]}}]
      - name: AngryFish
        at: [0, -1]
        Rigidbody: {type: Kinematic}
        EdgeCollider: {points: [[0.3, 0.3], [0.15, 0], [0.3, -0.3]], radius: 0.05, friction: 0}
        AngryFish: {udonShooter: Gullet}
        TouchTally: {}
        children: [{name: Sight, BoxCollider: {size: [12, 4], trigger: true}}]
      - {name: Gullet, UdonShooter: {isNotOwnShot: true}})");
    const auto eaten = [] {
        int count = 0;
        for (const auto& piece : Find("Udon").GetAllInChildren<UdonFragment>())
            count += !piece->IsDisplayType() && piece->Get<SpriteRenderer>()->GetColor().a == 0;
        return count;
    };
    const int& begun = Find<TouchTally>("AngryFish").begun;
    int bites = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const int eatenBefore = eaten(), begunBefore = begun;
        Frames();
        if (eaten() == eatenBefore) continue;
        ++bites;
        EXPECT_GT(begun, begunBefore) << "a bite without a new touch, frame " << frame;
    }
    EXPECT_GT(bites, 3);
}

}  // namespace
}  // namespace vermel
