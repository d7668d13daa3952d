/*
 * Scripts with moving targets, guns and thrown blades are set up beside a cup at x -3. Begin opens
 * such a level and runs it for 0.1 s, so later times count from there. Results are mostly read by
 * counting bodies by name, and an empty Outcome shows that the level is still undecided.
 */
#include "common/fall_through_catcher.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/hazards/broken_pipe.h"
#include "play/strand/udon.h"
#include "support/custom_level_test.h"

namespace vermel {
namespace {

class ShowdownScriptsTest : public CustomLevelTest {
protected:
    /// The objects, beside a cup that stands out of their way.
    void Begin(const std::string& objects) {
        // The text is appended directly to the cup's line, so it has to begin with a line break
        // and indent its entries by two spaces.
        Open("objects:\n  - {use: Udon/Prefabs/Cup, at: [-3, -3.5]}" + objects);
        player->Pass(0.1f);
    }

    static int Bodies(std::string_view name) {
        // Part of a name is enough for a match. Inactive templates are not counted, or the axes
        // could not come to 0 when the cup is broken.
        return int(
            std::ranges::count_if(FindAll<Rigidbody>(), [&](auto body) { return body->Object().NameContains(name); }));
    }
};

TEST_F(ShowdownScriptsTest, ALostDecoyIsReplacedUntilTheBarMovesOrIsTouched) {
    // A nudge of 0.005 still counts as standing still, while 0.02 counts as moved. In the third
    // case the bar is not moved but lies at x 0, below the decoy, which touches it as it falls.
    const struct {
        Vec2 bar;
        float nudge;
        bool isReplaced;
    } cases[] = {{{3, 0}, 0.005f, true}, {{3, 0}, 0.02f, false}, {{0, 0}, 0, false}};
    for (const auto& [bar, nudge, isReplaced] : cases) {
        Begin(R"(
  - name: Holder
    at: [0, 3]
    EdgeCollider: {points: [[-1, 0], [1, 0]]}
    WaitToFindUdon: {cylinderRigid: UdonCylinder, prefapsUdon: Spare, barTransform: Bar}
    children: [{use: Udon/Prefabs/PlacedUdon, at: [-0.5, 0.2], with: {path: [[0, 0], [1, 0]]}}]
  - {use: Udon/Prefabs/PlacedUdon, name: Spare, active: false, with: {path: [[0, 0], [1, 0]]}}
  - {name: Bar, at: [)" +
              std::to_string(bar.x) + R"(, 0], BoxCollider: {trigger: true}, BarTrigger: {}})");
        const auto cup = Find("UdonCylinder").Get<Rigidbody>();
        EXPECT_EQ(cup->Type(), BodyType::Static);

        Find("Bar").Move({nudge, 0});
        FallThroughCatcher::Instance()->onDrag.Raise({1, 0});
        player->Pass(4);

        EXPECT_EQ(bool(FindFirst<Udon>()), isReplaced) << nudge;
        // The cup stays locked as long as decoys are replaced. It becomes dynamic only in the
        // cases where no new one comes.
        EXPECT_EQ(cup->Type(), isReplaced ? BodyType::Static : BodyType::Dynamic) << nudge;
        EXPECT_EQ(Outcome(), std::nullopt);
    }
}

TEST_F(ShowdownScriptsTest, OneAxeFewerThanDrawnIsThrownAndNoneAfterTheCupBreaks) {
    for (const bool breaksCup : {false, true}) {
        Begin(R"(
  - StageAxe: {axePrefaps: Axe, minKnife: 3, maxKnife: 4, shootsList: [.]}
  - {name: Axe, active: false, Rigidbody: {type: Kinematic}})");
        if (breaksCup) FindFirst<BrokenPipe>()->ActiveTween();
        const float seconds = 6.1f;
        int axes = 0;
        bool hasStrand = false;
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            player->Pass(0.1f);
            // The highest number present at once is kept, so an axe that is gone before the end
            // still counts. In the same way, a strand seen in any step is remembered.
            axes = std::max(axes, Bodies("Axe"));
            hasStrand |= bool(FindFirst<Udon>());
        }
        EXPECT_EQ(axes, breaksCup ? 0 : 2);
        EXPECT_EQ(hasStrand, !breaksCup);
    }
}

TEST_F(ShowdownScriptsTest, AKnifeStuckInTheChoppingBoardRidesItAsItSlidesAndTurns) {
    Begin(R"(
  - StageKnifeHit: {choppingBoard: ChoppingBoard, tween: ChoppingBoard, listKnife: [Dagger]}
  - name: ChoppingBoard
    at: [1.5, 3]
    CircleCollider: {radius: 1.1, trigger: true}
    PositionTween: {enabled: false, from: [1.5, 3], to: [-1.5, 3], duration: 2, style: PingPong}
  - {use: Udon/Prefabs/PlacedUdon, at: [1.5, 3], with: {type: Kinematic, path: [[0, 0.7], [0, -0.7]]}}
  - use: Pieces/Hazards/ReadyKnife
    name: Dagger
    at: [1.5, 0]
    Rigidbody: {velocity: [0, 6]}
    StageKnifeHit_Knife: {stageKnifeHit: StageKnifeHit})");
    player->Pass(1.2f);  // It has stuck, and the board has begun to move.
    SceneObject& board = Find("ChoppingBoard");
    SceneObject& knife = Find("Dagger");
    // The positions below are local to the parent, so they mean nothing unless the knife already
    // hangs on the board.
    ASSERT_EQ(knife.Parent().Get(), &board);
    EXPECT_FALSE(knife.Get<BoxCollider>()->IsEnabled());
    const Vec2 stuckAt = knife.LocalPosition();
    const Vec2 boardAt = board.Position();
    const float boardAngle = board.Angle();
    player->Pass(1.5f);
    EXPECT_GT(Length(board.Position() - boardAt), 1);
    // The board has to turn as well as slide, or the last check would not show that the knife
    // follows the rotation too.
    EXPECT_NE(board.Angle(), boardAngle);
    EXPECT_NEAR(Length(knife.LocalPosition() - stuckAt), 0, 0.01f);
    EXPECT_NEAR(Length(knife.Position() - board.ToWorld(stuckAt)), 0, 0.01f);
}

TEST_F(ShowdownScriptsTest, EachGunShootsOneOfTwoStrandsWithoutEndingTheLevel) {
    Begin(R"(
  - {use: Udon/Prefabs/PlacedUdon, repeat: 2, at: [$i, 5]}
  - at: [0, 2]
    BoxCollider: {size: [6, 1], trigger: true}
    Stage2Gun: {gunfLeft: Gun0, gunRight: Gun1, bullet: Cork, smoke: Smoke}
  - {name: "Gun${i}", repeat: 2, at: [$(6 * i - 3), 0]}
  - {name: Cork, active: false}
  - {name: Smoke, active: false, Rigidbody: {type: Static}})");
    player->Pass(2);

    EXPECT_FALSE(FindFirst<Udon>());
    // The smoke template has a body so that its copies can be counted here, one for each gun. The
    // cork has none and is looked up by name.
    EXPECT_EQ(Bodies("Smoke"), 2);
    EXPECT_FALSE(FindObject("Cork"));
    for (const char* gun : {"Gun0", "Gun1"}) EXPECT_NEAR(DeltaAngle(0, Find(gun).Angle()), 40, 0.1f);
    EXPECT_EQ(Outcome(), std::nullopt);
}

TEST_F(ShowdownScriptsTest, DartsLeaveOneWholePieceOrNone) {
    for (const bool keepsOne : {true, false}) {
        Begin(std::string(R"(
  - {use: Udon/Prefabs/PlacedUdon, at: [0, 5], with: {path: [[0, 0], [0, -4.2]]}}
  - {use: Pieces/Bar, at: [0, -1], with: {length: 30}}
  - {name: Smoke, active: false}
  - {name: Surprise, active: false}
  - name: Script
    )") + (keepsOne ? "StageDart: {" : "Stage218New: {udonSP: Surprise, ") +
              R"(listDarts: [Dart], smoke: Smoke}
  - {name: Dart, at: [0, 3], BoxCollider: {trigger: true}, )" +
              (keepsOne ? "DartObject" : "DartObjectClone") + ": {stageDark: Script}}");
        player->Pass(2.5f);
        EXPECT_EQ(Bodies("Tip"), 42);
        player->Pass(4);

        const std::vector pieces{Bodies("Udon_01"), Bodies("Udon_02"), Bodies("Udon_03")};
        // Which piece survives is not fixed, so the order of the counts is left open. The strand
        // has 42 tips, three pieces of 14, and either one whole piece or nothing may remain.
        EXPECT_THAT(pieces, ::testing::UnorderedElementsAre(0, 0, keepsOne ? 14 : 0));
        // An inactive object is not found, so this is true only once the script has switched the
        // surprise on.
        EXPECT_EQ(bool(FindObject("Surprise")), !keepsOne);
    }
}

}  // namespace
}  // namespace vermel
