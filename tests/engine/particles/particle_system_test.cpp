/*
 * Loads particle systems from inline scenes, lets time pass, and compares counts, bounds,
 * collision messages and drawn colours with values worked out by hand. HitLog and ColorLog are the
 * observers: one is added to scene objects as a component, the other stands in for the canvas in
 * Draw. The last test runs the ready-made effects from the assets instead, and watches the shared
 * random generator as well.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/canvas.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& System(std::string_view name) { return Find<ParticleSystem>(name); }
};

/// Notes the objects that particle collisions name.
class HitLog : public Component {
public:
    void OnParticleCollision(SceneObject& other) override { names.push_back(other.Name()); }

    std::vector<std::string> names;
};

/// Notes the colour of each sprite drawn.
class ColorLog : public Canvas {
public:
    void SetView(const Affine&) override {}
    void SetOpacity(float) override {}
    void SetClip(std::optional<Rect>) override {}
    void DrawSprite(const Sprite&, const Affine&, const SpriteStyle& style) override { colors.push_back(style.color); }
    void DrawText(std::string_view, const Affine&, const TextStyle&) override {}
    void DrawLine(std::span<const Vec2>, float, Color) override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}

    std::vector<Color> colors;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsOnItsOwnClock) {
    Load(R"(objects:
- {name: Stream, ParticleSystem: {rate: 10, lifetime: 9, unscaled: true}}
- {name: Bursts, ParticleSystem: {bursts: [{count: 3}, {time: 0.5, count: 4}], lifetime: 9}}
- {name: Warm, ParticleSystem: {rate: 10, lifetime: 2, prewarm: true}})");
    // Checked before any time passes: a prewarmed system starts at its steady count, rate times
    // lifetime, here 10 * 2 = 20.
    EXPECT_NEAR(System("Warm").ParticleCount(), 20, 1);
    Pass(1.25f);
    EXPECT_EQ(System("Stream").ParticleCount(), 12);
    // The burst cycle comes round after one second: 3 at 0 s, 4 at 0.5 s and 3 again at 1 s make
    // 10. With a lifetime of 9 none has died yet.
    EXPECT_EQ(System("Bursts").ParticleCount(), 10);
    Time::SetScale(0);
    Pass(1);
    // The unscaled stream has now run 2.25 s, and 22.5 gives 22 whole particles, while the bursts
    // stand still with the game clock.
    EXPECT_EQ(System("Stream").ParticleCount(), 22);
    EXPECT_EQ(System("Bursts").ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, FollowsAMirroredScaleAndOnlyLocalParticlesAreCarried) {
    for (const std::string space : {"Local", "World"}) {
        Load("objects: [{name: Jet, scale: [-2, 2], ParticleSystem: {space: " + space +
             ", bursts: [{count: 1}], loop: false, direction: 0, speed: 1, gravity: 2, lifetime: 9}}]");
        Pass(1);
        Find("Jet").Move({10, 0});
        // The one particle flies 1 to the right and falls 2 * 1 / 2 = 1, which the scale of [-2,
        // 2] turns into (-2, -2). The object then moves by 10 without a further frame: a local
        // particle goes along to x = 8, a world one stays at -2.
        const Vec2 at = System("Jet").Bounds().Center();
        EXPECT_NEAR(at.x, space == "Local" ? 8 : -2, 0.01f);
        EXPECT_NEAR(at.y, -2, 0.05f);
    }
}

TEST_F(ParticleSystemTest, BouncesOrEndsOnAColliderAndTellsBothSides) {
    for (const bool ends : {false, true}) {
        Load(R"(objects:
- {name: Ghost, at: [0, -0.5], layer: Ghost, BoxCollider: {size: [4, 0.2]}}
- {name: Floor, at: [0, -1.5], BoxCollider: {size: [4, 1]}}
- name: Tap
  ParticleSystem: {bursts: [{count: 5}], loop: false, direction: -90, speed: 4, lifetime: 9, collides: true, bounce: 1})");
        const auto floor = Find("Floor").Add<HitLog>(), tap = Find("Tap").Add<HitLog>();
        if (ends) ParticleSystem::EndAllOnCollision();
        Pass(1);
        // Five particles land together, yet each side hears of the other once. Ghost lies in their
        // path at -0.5 and must appear in neither log.
        EXPECT_EQ(floor->names, std::vector<std::string>{"Tap"});
        EXPECT_EQ(tap->names, std::vector<std::string>{"Floor"});
        EXPECT_EQ(System("Tap").ParticleCount(), ends ? 0 : 5);
        // The floor's top is at -1. At speed 4 the particles get there in 0.25 s and rise for the
        // other 0.75 s, to -1 + 3 = 2. With none left, the bounds are centred on the object, at 0.
        EXPECT_NEAR(System("Tap").Bounds().Center().y, ends ? 0 : 2, 0.1f);
    }
}

TEST_F(ParticleSystemTest, MixesItsColourTowardItsFadeAndThinsItApart) {
    // Life passed, fade curve, alpha curve, and the colour drawn from yolk toward sky.
    const Color yolk = Color::Hex(0xf6b93b), sky = Color::Hex(0xa9d8e0);
    const struct {
        float seconds;
        std::string fade, alpha;
        Color drawn;
    } cases[] = {
        {0.5f, "[]", "[]", yolk},
        {0.5f, "[0, 1]", "[]", Lerp(yolk, sky, 0.25f)},
        {1.5f, "[0, 1, 1]", "[1, 0]", sky.WithAlpha(0.25f)},
        {1.5f, "[0, 0.5]", "[1, 0.5]", Lerp(yolk, sky, 0.375f).WithAlpha(0.625f)},
    };
    // Curve points are spread evenly over the life of 2 s, and an empty curve changes nothing. At
    // 1.5 s, three quarters through, [0, 1, 1] has been at 1 since half-life, [1, 0] gives 0.25,
    // [0, 0.5] gives 0.375 and [1, 0.5] gives 0.625.
    for (const auto& c : cases) {
        Load(R"(objects: [{name: Streak, ParticleSystem: {bursts: [{count: 1}], loop: false, lifetime: 2,
              sprites: [Effects/Art/Twinkle], colors: ["#f6b93b"], fadeTo: "#a9d8e0", fadeOverLife: )" +
             c.fade + ", alphaOverLife: " + c.alpha + "}}]");
        Pass(c.seconds);
        ColorLog canvas;
        System("Streak").Draw(canvas);
        ASSERT_EQ(canvas.colors.size(), 1u) << c.fade;
        for (const auto& [got, want] : {std::pair{canvas.colors[0].r, c.drawn.r},
                                        {canvas.colors[0].g, c.drawn.g},
                                        {canvas.colors[0].b, c.drawn.b},
                                        {canvas.colors[0].a, c.drawn.a}})
            EXPECT_NEAR(got, want, 0.02f) << c.fade << " " << c.alpha;
    }
}

TEST_F(ParticleSystemTest, ReadyEffectsRemoveThemselvesAndLeavePlayUndisturbed) {
    Load("objects: []");
    Random::Seed(7);
    const int undisturbed = Random::Range(0, 1 << 30);
    // Seeding again rewinds the generator, so the draw at the end equals this first one only if no
    // effect has taken a number from it in between.
    Random::Seed(7);
    for (const std::string name : {"Confetti", "Smoke", "Pop", "Sparkle", "Splash", "Explosion"}) {
        const auto effect = Instantiate("Effects/" + name);
        Pass(0.1f);
        for (const auto& system : effect->GetAllInChildren<ParticleSystem>())
            EXPECT_GT(system->ParticleCount(), 0) << system->Object().Path();
        Pass(0.3f);
        EXPECT_TRUE(effect) << name;  // The explosion's flash is over by now, but not its smoke.
        Pass(3.5f);
        // The handle turns false once its object is gone, here by 3.9 s after the effect was made.
        EXPECT_FALSE(effect) << name;
    }
    EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);
}

}  // namespace
}  // namespace vermel
