#include "playtest/bot/sight.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

const Image WHITE{1, 1, {255, 255, 255, 255}};
/// Clear on its left half, solid on its right.
const Image HALF{2, 1, {0, 0, 0, 0, 255, 255, 255, 255}};

class SightTest : public EngineTest {
protected:
    /// One strand of a tip, at the origin unless `tip` says otherwise, drawn at order 0, and whatever else is given.
    std::optional<Sight::Strand> Look(const std::string& tip, const std::string& picture, const std::string& objects,
                                      const Image& cover = WHITE) {
        Load(R"(objects:
- Camera: {size: 6.67}
- name: Strand
  children:
  - {name: Tip, )" +
             tip + "Rigidbody: {type: Kinematic}, UdonFragment: {}, SpriteRenderer: {size: [0.2, 0.2]" + picture +
             "}}\n" + objects);
        for (const auto& renderer : FindAll<SpriteRenderer>())
            if (!renderer->GetSprite()) renderer->SetSprite(Sprite::FromImage(cover));
        Frames();
        const Sight sight = Sight::Take({});
        if (sight.strands.empty()) return {};
        return sight.strands.front();
    }
};

TEST_F(SightTest, SeesOnlyWhatIsDrawnInFront) {
    struct Case {
        const char* what;
        std::string tip, picture, objects;
        bool isSeen;
        Image cover = WHITE;
    };
    const std::vector<Case> cases{
        {"in plain view", "", "", "", true},
        {"under opaque art drawn over it", "", "", "- SpriteRenderer: {size: [1, 1], order: 1}", false},
        {"under opaque art of a later layer", "", "", "- SpriteRenderer: {size: [1, 1], sortingLayer: Foreground}",
         false},
        {"in front of art drawn before it", "", "", "- SpriteRenderer: {size: [1, 1], order: -1}", true},
        {"beside art drawn over it", "", "", "- {at: [2, 0], SpriteRenderer: {size: [1, 1], order: 1}}", true},
        {"behind thin mist", "", "", "- SpriteRenderer: {size: [1, 1], order: 1, color: '#ffffff40'}", true},
        {"behind the clear part of a picture", "", "", "- {at: [0.4, 0], SpriteRenderer: {size: [1, 1], order: 1}}",
         true, HALF},
        {"behind the solid part of a picture", "", "", "- {at: [-0.4, 0], SpriteRenderer: {size: [1, 1], order: 1}}",
         false, HALF},
        {"wholly transparent", "", ", color: '#ffffff00'", "", false},
        {"masked away", "", ", masking: Inside", "- {at: [2, 0], SpriteMask: {size: [1, 1]}}", false},
        {"inside its mask", "", ", masking: Inside", "- SpriteMask: {size: [1, 1]}", true},
        {"off the screen", "at: [0, 20], ", "", "", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Look(each.tip, each.picture, each.objects, each.cover).has_value(), each.isSeen) << each.what;
}

TEST_F(SightTest, SeesAThingOnlyWhereSomeOfItShows) {
    for (const auto& [order, isSeen] : {std::pair(1, false), std::pair(-1, true)}) {
        Look("", "",
             "- {name: Box, SpriteRenderer: {size: [0.5, 0.5]}}\n- SpriteRenderer: {size: [1, 1], order: " +
                 std::to_string(order) + "}");
        EXPECT_EQ(Sight::Take({}).Find("Box") != nullptr, isSeen) << order;
    }
    // A long slanted stick whose middle, and the points halfway to its corners, are above the screen, while its lower
    // end clearly shows; and the same stick quite off the screen.
    for (const auto& [height, isSeen] : {std::pair(7.5f, true), std::pair(9.5f, false)}) {
        Look("", "",
             "- {name: Stick, at: [0, " + std::to_string(height) + "], angle: 30, SpriteRenderer: {size: [6, 0.1]}}");
        EXPECT_EQ(Sight::Take({}).Find("Stick") != nullptr, isSeen) << height;
    }
}

TEST_F(SightTest, TellsADecoyByItsLookAndReadsAFallFromFrames) {
    EXPECT_TRUE(Look("", "", "")->isReal);
    EXPECT_FALSE(Look("", ", sprite: Udon/Sprite/ball_2_big", "")->isReal);

    // Until it is seen to fall it is thought to fall as strands usually do; then as it is seen to, here at half that.
    Look("", "", "");
    Sight sight = Sight::Take({});
    EXPECT_LT(sight.strands.front().acceleration.y, -20);
    constexpr float PULL = 14.7f;
    float speed = 0;
    for (int frame = 0; frame < 20; ++frame) {
        speed = (speed + PULL * Time::FRAME) / (1 + Sight::Strand::AIR * Time::FRAME);
        Find("Tip").Move({0, -speed * Time::FRAME});
        Frames();
        sight = Sight::Take(sight);
    }
    EXPECT_NEAR(sight.strands.front().velocity.y, -speed, 0.05f);
    EXPECT_NEAR(sight.strands.front().acceleration.y, -PULL, 1);
}

}  // namespace
}  // namespace vermel
