/*
 * Renders small scenes off screen and reads single pixels back to check draw order, masks, line
 * joins and texture memory; PNG coding and text measuring are tested without a scene. Show loads a
 * scene and captures it into shot, and At reads from that picture, so a test that changes an
 * object must capture again before it looks.
 */
#include "engine/render/graphics.h"

#include "engine/render/gpu.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

constexpr unsigned BLACK = 0, RED = 0xff0000, WHITE = 0xffffff;

class GraphicsTest : public EngineTest {
protected:
    /// One world unit is 100 pixels, and the origin is at (375, 667).
    void Show(const std::string& objects) {
        Load("objects:\n- Camera: {size: 6.67, background: '#000000'}\n" + objects);
        // Renderers without a sprite get one white pixel, so the colour they are given is exactly
        // what At returns.
        for (const auto& renderer : FindAll<SpriteRenderer>())
            if (!renderer->GetSprite()) renderer->SetSprite(Sprite::FromImage({1, 1, {255, 255, 255, 255}}));
        shot = Graphics::Capture({});
    }
    unsigned At(float x, float y) const {
        // Picture rows run downwards while world y runs upwards: At(0, 2) reads column 375 of row
        // 667 - 200 = 467.
        const auto* pixel = &shot.pixels[(std::size_t(667 - y * 100) * shot.width + std::size_t(375 + x * 100)) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Image shot;
};

TEST_F(GraphicsTest, SortsByLayerThenOrderThenDepth) {
    Show(R"(
- {at: [0, 2], SpriteRenderer: {size: [1, 1], color: '#ff0000', sortingLayer: Foreground}}
- {at: [0, 1], SpriteRenderer: {size: [1, 1], color: '#ff0000', order: 2}}
- {name: Near, SpriteRenderer: {size: [1, 1], color: '#ff0000', order: 1}}
- {SpriteRenderer: {size: [1, 6], order: 1}})");
    EXPECT_EQ(At(0, 2), RED);
    EXPECT_EQ(At(0, 1), RED);
    // Near and the white column share layer and order; the column, listed later, wins until Near
    // gets a lower z.
    EXPECT_EQ(At(0, 0), WHITE);
    Find("Near").SetZ(-1);
    shot = Graphics::Capture({});
    EXPECT_EQ(At(0, 0), RED);
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(GraphicsTest, APopupsCoverLiesOverTheWholeWorld) {
    Show(R"(
- {SpriteRenderer: {size: [2, 2], color: '#ff0000', sortingLayer: Foreground, order: 32767}}
- UiRoot: {}
  children: [{Picture: {solid: true, fullScreen: true, color: '#ffffff'}}])");
    EXPECT_EQ(At(0, 0), WHITE);
}

TEST_F(GraphicsTest, MasksCutBothWays) {
    Show(R"(
- SpriteMask: {size: [2, 2], shape: Ellipse}
- {at: [0, 1], SpriteRenderer: {size: [4, 2], masking: Inside}}
- {at: [0, -1], SpriteRenderer: {size: [4, 2], masking: Outside}})");
    EXPECT_EQ(At(0.5f, 0.5f), WHITE);
    // This point is 1.27 from the centre, so outside the ellipse of radius 1 although inside its 2
    // by 2 box.
    EXPECT_EQ(At(0.9f, 0.9f), BLACK);
    EXPECT_EQ(At(0.5f, -0.5f), BLACK);
    EXPECT_EQ(At(0.9f, -0.9f), WHITE);
}

TEST_F(GraphicsTest, ATranslucentLineIsEvenThroughItsJoin) {
    Show("- LineRenderer: {points: [[-2, 0], [0, 0], [0, 2]], width: 0.4, color: '#ffffff80'}");
    EXPECT_NE(At(-1, 0), BLACK);
    // Both segments cover this spot, and blending them one after the other would make it brighter
    // than the single stretch at (-1, 0).
    EXPECT_EQ(At(-0.1f, 0.1f), At(-1, 0));
    EXPECT_EQ(At(0.1f, -0.1f), At(-1, 0));
    // The corner is 0.25 away, more than half the width, so a round join leaves this point bare
    // where a pointed one would fill it.
    EXPECT_EQ(At(0.18f, -0.18f), BLACK);
}

TEST_F(GraphicsTest, EverNewPicturesKeepMemoryBounded) {
    Show("- {name: Icon, SpriteRenderer: {sprite: Icon, size: [4, 4]}}");
    for (int i = 0; i < 200; ++i) {
        Find<SpriteRenderer>("Icon").SetSprite(Sprite::FromImage(BlankImage(500, 500)));
        Graphics::Capture({.area = Rect::Around({375, 667}, {8, 8})});
    }
    // The 200 pictures take 500 * 500 * 4 bytes each, 200 million in all, so staying under 80 MiB
    // means letting old textures go.
    EXPECT_LE(Gpu::Current().Textures().Bytes(), 80u << 20);
}

TEST(ImageTest, SurvivesPngAndRejectsRubbish) {
    const Image image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(Image::DecodePng(image.EncodePng()).value().pixels, image.pixels);
    // The PNG signature, the chunk's length and type, and width and height take 8 bytes each, and
    // the bit depth one more, which puts the colour type at 25.
    constexpr int COLOR_TYPE_BYTE = 25, RGB = 2;
    EXPECT_EQ(image.EncodePng(false)[COLOR_TYPE_BYTE], RGB);
    EXPECT_FALSE(Image::DecodePng("rubbish"));
}

TEST(TextTest, WrapsAtSpacesAndBetweenChineseLetters) {
    EXPECT_EQ(MeasureText("catch catch", {.wrapWidth = 130}), MeasureText("catch\ncatch", {}));
    EXPECT_EQ(MeasureText("通关通。", {.wrapWidth = 100}), MeasureText("通关\n通。", {}));
}

}  // namespace
}  // namespace vermel
