/*
 * Plays the drawing mode as a player would, with a simulated finger on real stages, and checks
 * ink, stars, strokes, hints and records. The usual path is to enter a stage, draw through points
 * in world units, lift the finger, let time pass and read the managers' state. A stroke lasts as
 * long as the finger is down, so several drawing calls in a row continue one line, and the level
 * starts to play only at the lift. The last test needs no stage and compares the strands laid by
 * the spawners of the two modes.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "app/main_manager.h"
#include "common/time_extension.h"
#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/line_object.h"
#include "drawmode/pencil/pen_progress.h"
#include "drawmode/pencil/pencil_manager.h"
#include "drawmode/thumbnails.h"
#include "drawmode/yvm_common_define.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_components.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon_fragment.h"
#include "save/define.h"
#include "support/engine_test.h"
#include "support/level_test.h"

namespace vermel {
namespace {

class DrawModeTest : public LevelTest {
protected:
    void EnterStage(int stage, int coins = 0) {
        Enter({.mode = CommonDefine::GameMode::ILoveVermel, .stage = stage}, coins);
        player->Pass(0.3f);
    }

    /// In world units. The finger stays down.
    void DrawThrough(std::initializer_list<Vec2> points) {
        // The camera turns each point into pixels, so a stage must be entered first. The first
        // point puts the finger down, and later ones slide it there in half a second, also across
        // calls.
        for (const Vec2& point : points) {
            const Vec2 pixel = Camera::Main()->WorldToScreen(point);
            player->Finger() ? player->Slide(pixel, 0.5f) : player->Down(pixel);
            player->Frame();
        }
    }

    static PencilManager& Pencil() { return *PencilManager::Instance(); }
};

TEST_F(DrawModeTest, EachGroupOfTenLaysItsOwnSheetOfPaper) {
    std::map<int, std::string> sheets;
    // Stages 1 and 10 are the two ends of one group, 11 opens the next, and 61 and 130 sample
    // groups further on.
    for (const int stage : {1, 10, 11, 61, 130}) {
        EnterStage(stage);
        const Sprite& sheet = FindObject("Backdrop")->Get<SpriteRenderer>()->GetSprite();
        ASSERT_TRUE(sheet) << "stage " << stage;
        sheets[stage] = sheet.Name();
    }
    EXPECT_EQ(sheets[1], sheets[10]);
    // A set drops equal names, so a size of 4 means that no two of these groups share a sheet.
    EXPECT_EQ(std::set<std::string>({sheets[1], sheets[11], sheets[61], sheets[130]}).size(), 4);
}

TEST_F(DrawModeTest, InkCostsStarsAndTheLevelWaitsForTheFingerToLift) {
    EnterStage(3);
    // The lengths are given in thirds of the ink the stage allows, so the test holds whatever that
    // amount is.
    const float third = PenProgress::Instance()->MaxInk() / 3;
    DrawThrough({{-3, 1.5f}, {-2.9f, 1.5f}});  // The first step is free, so it is kept short.
    // One stroke goes on through both rounds: up to 0.95 of a third it still earns three stars,
    // and at 1.1 it has dropped to two.
    for (const auto& [length, stars] : {std::pair{0.95f, 3}, {1.1f, 2}}) {
        DrawThrough({{-3 + length * third, 1.5f}});
        EXPECT_NEAR(Pencil().usedInk, length * third, 0.1f);
        EXPECT_EQ(PenProgress::Instance()->starGet, stars);
    }
    // The way back adds about another 1.1 thirds, 2.2 in all, which leaves one star.
    DrawThrough({{-3, 1.7f}});
    EXPECT_EQ(PenProgress::Instance()->starGet, 1);

    // Waiting must not start the level while the finger rests; only the lift does.
    player->Pass(3);
    EXPECT_FALSE(Pencil().isPlaying);
    player->Up();
    player->Frame();
    EXPECT_TRUE(Pencil().isPlaying);
}

TEST_F(DrawModeTest, ASlowFingerDrawsToo) {
    EnterStage(3);
    DrawThrough({{-3, 1.5f}});
    // Under a hundredth of a unit a frame, which no single frame's move would count.
    player->Slide(Camera::Main()->WorldToScreen({-2.7f, 1.5f}), 2);
    // The finger covers 0.3 units in 2 seconds, about 0.0025 a frame. The lower bound fails if
    // such small moves are dropped, the upper one if they are counted twice.
    EXPECT_GT(Pencil().usedInk, 0.25f);
    EXPECT_LT(Pencil().usedInk, 0.31f);
}

TEST_F(DrawModeTest, AStrokeStopsAtABodyAndGoesOnWhenTheWayIsFree) {
    EnterStage(18);  // A thin post stands at x -1.5, up to y 0.55.
    DrawThrough({{0, -1}, {-2.5f, -1}});
    // The finger goes on to x -2.5, but the ink stops at the near side of the post, less than 1.5
    // from the start.
    EXPECT_NEAR(Pencil().usedInk, 1.35f, 0.15f);
    EXPECT_TRUE(IsShown("Blocked"));
    DrawThrough({{-0.5f, -1}, {-0.5f, 0}});
    // From the post it is about 0.9 back to x -0.5 and 1 up, so with the first 1.35 some 3.25 are
    // used. Staying blocked would leave it near 1.35.
    EXPECT_GT(Pencil().usedInk, 2.9f);
    EXPECT_FALSE(IsShown("Blocked"));
}

TEST_F(DrawModeTest, AStrokeGetsACircleAtEachPointWhenItFallsAndNotBefore) {
    // The player's own stroke, and on the first stage the hint line that takes the place of a stroke across it.
    for (const int stage : {3, 1}) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        EnterStage(stage);
        DrawThrough({{-0.8f, 1.2f}, {-0.8f, 0.7f}, {-0.7f, 0.2f}, {-0.5f, -0.4f}, {-0.4f, -0.9f}});
        const auto circlesOf = [](const LineObject& line) {
            return line.Object().GetAllInChildren<CircleCollider>(Search::Active);
        };
        // Before the lift no line may hold an active circle, or the unfinished stroke could
        // already touch things.
        for (const auto& line : Pencil().Object().GetAllInChildren<LineObject>()) EXPECT_TRUE(circlesOf(*line).empty());

        player->Up();
        player->Frame();
        const auto lines = Pencil().Object().GetAllInChildren<LineObject>();
        // One line has to remain on both stages; on the first it is the hint line, so the player's
        // own stroke must be gone.
        ASSERT_EQ(lines.size(), 1);
        const LineObject& line = *lines[0];
        EXPECT_EQ(line.isLineForHint, stage == 1);
        EXPECT_EQ(line.Object().Get<Rigidbody>()->Type(), BodyType::Dynamic);
        EXPECT_TRUE(line.Object().Get<EdgeCollider>()->IsEnabled());
        const auto circles = circlesOf(line);
        ASSERT_GE(line.Points().size(), 2);
        // Each point gets its circle, at the same local place and directly under the line, so the
        // circles move with it when it falls.
        ASSERT_EQ(circles.size(), line.Points().size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_EQ(circles[i]->Object().Parent().Get(), &line.Object());
            EXPECT_NEAR(Distance(circles[i]->Object().LocalPosition(), line.Points()[i]), 0, 1e-4f) << "point " << i;
            EXPECT_FLOAT_EQ(circles[i]->Radius(), 0.025f);
            // The circles must belong to the line's own body; with bodies of their own they would
            // fall apart.
            EXPECT_EQ(circles[i]->Body().Get(), line.Object().Get<Rigidbody>().Get());
        }
    }
}

TEST_F(DrawModeTest, ThePencilFollowsTheFirstFingerDownAndItsLiftEndsTheStroke) {
    EnterStage(3);
    const auto finger = [&](void (*action)(long, Vec2), long id, Vec2 point) {
        action(id, Camera::Main()->WorldToScreen(point));
        player->Frame();
    };
    finger(Input::Press, 0, {-3, 1.5f});
    finger(Input::Drag, 0, {-2.9f, 1.5f});
    finger(Input::Press, 1, {-3, 1.7f});
    // The second finger moves in every round too, so a pencil that followed the latest move would
    // jump between the two heights and use far more ink.
    for (const float x : {-2.6f, -2.3f}) {
        finger(Input::Drag, 1, {-2, 1.7f});
        finger(Input::Drag, 0, {x, 1.5f});
    }
    // The first step to -2.9 is free, and from there to -2.3 makes 0.6.
    EXPECT_NEAR(Pencil().usedInk, 0.6f, 0.02f);
    EXPECT_FALSE(Pencil().isPlaying);

    finger(Input::Release, 0, {-2.3f, 1.5f});
    EXPECT_TRUE(Pencil().isPlaying);
    EXPECT_TRUE(Pencil().isDrawFinished);
    // The finger left down is now the first, and draws a stroke of its own.
    finger(Input::Drag, 1, {-2.5f, 1.7f});
    finger(Input::Drag, 1, {-2.8f, 1.7f});
    // A new stroke takes back the finished state that the first lift had set.
    EXPECT_FALSE(Pencil().isDrawFinished);
}

TEST_F(DrawModeTest, ADoorGoesWithTheGateAndItsPictureFoldsAwayAfter) {
    EnterStage(116);
    DrawThrough({{2, 2}, {2.3f, 2}});
    player->Up();
    // The two waits enclose the moment the gate opens: the door is still there after 0.3 seconds
    // and gone after 0.4.
    player->Pass(0.3f);
    ASSERT_TRUE(FindObject("Door"));
    player->Pass(0.1f);
    EXPECT_FALSE(FindObject("Door"));
    const auto leaf = FindObject("Leaf");
    ASSERT_TRUE(leaf);
    // The leaf is only a picture. Without colliders it can't block the way while it folds.
    EXPECT_TRUE(leaf->GetAllInChildren<Collider>().empty());
    EXPECT_LT(leaf->LocalScale().y, 1);
    EXPECT_GT(AlphaTween::Current(*leaf), 0.5f);
    player->Pass(0.3f);
    EXPECT_FALSE(FindObject("Leaf"));
}

TEST_F(DrawModeTest, AHintIsPaidForOnceAndOnlyByWhoCan) {
    // A hint costs 100 coins, so 99 is the largest amount that falls short; later 250 leaves 150.
    EnterStage(2, 99);
    Tap("Hint");
    EXPECT_EQ(UserData::Coin(), 99);
    EXPECT_NE(MainManager::Instance()->stageUsingHint, 2);
    // Being short of coins opens a popup that pauses the game, and nothing is charged or marked as
    // used.
    EXPECT_FALSE(YVMGameManager::Instance()->IsPlayingGame());
    EXPECT_EQ(Time::Scale(), 0);
    // Closing the popup sets the scale anew on top of the pause: the stack gains a 1 and then the 0 above it.
    Tap("OnNoClick");
    EXPECT_TRUE(YVMGameManager::Instance()->IsPlayingGame());
    EXPECT_EQ(Time::Scale(), 1);
    for (const float below : {0.f, 1.f}) {
        TimeExtension::RestoreTimeScale();
        EXPECT_EQ(Time::Scale(), below);
    }

    EnterStage(2, 250);
    // It is sold after the level's end too.
    YVMGameManager::Instance()->GameEnd(false);
    Tap("Hint");
    EXPECT_EQ(UserData::Coin(), 150);
    EXPECT_EQ(MainManager::Instance()->stageUsingHint, 2);
    Tap("Retry");
    player->Pass(1);
    // The button can no longer be tapped once the hint is bought, even after a retry, so it can't
    // be charged twice.
    EXPECT_THROW(Tap("Hint"), Error);
    EXPECT_EQ(UserData::Coin(), 150);
    EXPECT_EQ(MainManager::Instance()->stageUsingHint, 2);
}

TEST_F(DrawModeTest, AClearStandsWhenTheCoinsPopupIsClosedAfterIt) {
    EnterStage(2, 99);
    YVMGameManager::Instance()->GameEnd(true);
    Tap("Hint");
    Tap("OnNoClick");
    // Closing the popup resumes a running game, but it must not revive one that has ended.
    EXPECT_FALSE(YVMGameManager::Instance()->IsPlayingGame());
    YVMGameManager::Instance()->GameEnd(false);
    // The first outcome counts: a later loss must not replace the clear.
    EXPECT_EQ(YVMGameManager::Instance()->Outcome(), true);
}

TEST_F(DrawModeTest, TheMessageBoxWaitsHiddenAndItsOkLeadsToTheGroups) {
    EnterStage(2);
    // The box is looked up through its parent, which also finds inactive children.
    const auto box = FindObject("Hud")->FindChild("AlertBox");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsActive());
    box->SetActive(true);
    Tap("OkButton");
    player->Until("YVM_LevelSelect");
}

TEST_F(DrawModeTest, TheStarTotalGrowsByTheGainFromWhatIsStoredEvenDamaged) {
    EnterStage(1);
    // Stored, then the stars of a first clear of stage 5; the developer's total is far above all that stages hold.
    for (const auto& [stored, stars, total] : {std::tuple{-7, 2, 2}, {99999, 3, 100002}, {INT_MAX - 1, 3, INT_MAX}}) {
        Prefs::SetInt(Define::KEY_COUNT_TOTAL_STAR, stored);
        // Without a record for stage 5 all its stars count as gain; left in place, the record of
        // one round would shrink the gain of the next.
        Prefs::DeleteKey(fmt::format(fmt::runtime(Define::KEY_STAR_OF_STAGE), 5));
        StarRecord::RecordClear(5, stars);
        // A negative total counts as 0, so -7 and 2 make 2. A large one is kept without a cap, and
        // near the limit the sum stops at INT_MAX instead of overflowing.
        EXPECT_EQ(StarRecord::Total(), total) << stored;
    }
}

TEST_F(DrawModeTest, TheRecordKeepsTheBestStarsAndADamagedThumbnailFallsBack) {
    EnterStage(1);
    EXPECT_EQ(StarRecord::StarsOf(2), StarRecord::LOCKED);
    for (const auto& [stars, best] : {std::pair{2, 2}, {1, 2}, {3, 3}}) {
        StarRecord::RecordClear(1, stars);
        EXPECT_EQ(StarRecord::StarsOf(1), best);
        // Only the difference to the best is added: 2, then nothing for a worse result, then 1
        // more.
        EXPECT_EQ(StarRecord::Total(), best);
    }
    // Clearing stage 1 opens stage 2, which turns from locked to no stars yet.
    EXPECT_EQ(StarRecord::StarsOf(2), 0);

    ASSERT_EQ(PlayToEnd(*player).outcome, LevelPlay::Outcome::Clear);
    player->Until("YVM_Result");
    ASSERT_TRUE(Thumbnails::BuiltIn(1));
    // Finishing the stage saved a picture of its own. This has to hold first, or the fallback
    // below would prove nothing.
    EXPECT_NE(Thumbnails::Saved(1).Name(), Thumbnails::BuiltIn(1).Name());
    std::ofstream(std::filesystem::path(Device::Current().dataFolder) / Define::STAGE_TEXTURE_PATH /
                  Thumbnails::FileName(1))
        << "not a picture";
    EXPECT_EQ(Thumbnails::Saved(1).Name(), Thumbnails::BuiltIn(1).Name());
}

using DrawStrandTest = EngineTest;

TEST_F(DrawStrandTest, EachModeLaysItsOwnGreyDecoyAndOnlyTheMainGameTellsOfIt) {
    Prefs::SetInt(Define::KEY_UDON_TITLE_ANIMATION, 1);  // A draw-mode spawner then needs no level around it.
    Load(R"(objects:
      - {name: Main, UdonSpawn: {isFake: true, angle: 0}}
      - {name: Draw, at: [0, 3], YVMUdonSpawn: {isFake: true, angle: 0}})");
    std::vector<std::string> told;
    // The event is shared by all spawners, so the list would also show the draw-mode one if it
    // announced its decoy.
    UdonSpawn::OnUdonSpawn.Add(&Find("Main"),
                               [&](Ref<SceneObject> strand) { told.push_back(strand->Parent()->Name()); });

    // Where the pictures between two tips sit, in thirds of the way from the earlier tip.
    for (const auto& [spawner, body, thirds] :
         {std::tuple{"Main", "ball_2_big", std::set{1, 2}}, {"Draw", "ball_2", std::set{2}}}) {
        const auto strand = Find<UdonSpawn>(spawner).CreateUdon();
        std::set<int> seen;
        for (const auto& piece : strand->GetAllInChildren<UdonFragment>()) {
            if (!piece->IsDisplayType()) continue;
            const Vec2 from = piece->GetPreviousTips()->Position();
            const Vec2 gap = piece->GetNextTip()->Position() - from;
            // Projecting the piece on the line between its tips gives its share of the way: with
            // tips at 0 and 0.3 and a piece at 0.2, 3 * 0.06 / 0.09 = 2. Rounding absorbs small
            // errors in position.
            seen.insert(int(std::lround(3 * Dot(piece->Object().Position() - from, gap) / Dot(gap, gap))));
            EXPECT_EQ(piece->Get<SpriteRenderer>()->GetSprite().Name(), body) << spawner;
        }
        EXPECT_EQ(seen, thirds) << spawner;
    }
    EXPECT_THAT(told, testing::ElementsAre("Main"));
}

}  // namespace
}  // namespace vermel
