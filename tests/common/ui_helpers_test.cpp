/*
 * Runs the small interface components in scenes written inline and reads the result from the
 * objects they act on. Screen size and device model are set before a scene is loaded, and saved or
 * cached values mostly are too, since the components take them from shared state. Frames or
 * seconds then pass before anything is checked. The coin tests also change the amount afterwards,
 * to see the display follow.
 */
#include "app/cache_data.h"
#include "app/project_setting.h"
#include "common/canvas_fader.h"
#include "common/coin_ui.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "save/user_data.h"
#include "support/saved_game_test.h"

namespace vermel {
namespace {

class UiHelpersTest : public SavedGameTest {
protected:
    // The device has to be set up before the load, so that the components meet the new screen from
    // their first callback on.
    void LoadOn(int width, int height, const std::string& model, const std::string& yaml) {
        Device::Current().width = width;
        Device::Current().height = height;
        Device::Current().model = model;
        Load(yaml);
        Frames();
    }
    static std::string TextOf(std::string_view name) { return Find<Label>(name).Text(); }
};

TEST_F(UiHelpersTest, AdjustersFitTheScreen) {
    struct Case {
        int width, height;
        const char* model;
        float sameWidthSize, tallSize, x, scale, raisedY, topOffset;
    };
    // The first camera keeps its width: its size is 6 times the screen's height over width,
    // divided by 1136/640. For 1080x2340 that is 6 * 2.1667 / 1.775 = 7.324, and for 768x1024 it
    // is 4.507. The second also grows on the tall screen but never goes below 6 here. On the wide
    // desktop screen the widget moves by an eighth of its 80, from 10 to 20, and grows a quarter
    // of the way from 1 to 2; the iPad model takes its own values instead.
    for (const Case& c : {Case{640, 1136, "Desktop", 6, 6, 10, 1, 2, -40},
                          Case{1080, 2340, "Desktop", 7.324f, 7.309f, 10, 1, 2.436f, -70.653f},
                          Case{768, 1024, "Desktop", 4.507f, 6, 20, 1.25f, 2, -40},
                          Case{768, 1024, "iPad7,5", 4.507f, 6, -7, 3, 2, -40}}) {
        SCOPED_TRACE(std::to_string(c.height) + c.model);
        LoadOn(c.width, c.height, c.model, R"(objects:
          - {name: SameWidth, Camera: {}, CameraSizeAdjuster: {}}
          - {name: Tall, Camera: {}, MultiResolutionCamera: {}}
          - name: Widget
            UIPositionAdjuster: {baisisPos: [10, 0], moveDistance: [80, 0], iPadBaisisPos: [-7, 0]}
            UIScaleAdjuster: {scalingValue: 2, iPadScale: 3}
          - {name: Raised, at: [0, 2], RaiseUpYForiPhoneX: {}}
          - {name: Top, Anchor: {side: Top, offset: [0, -40]}, RaiseUpYForiPhoneX: {supportType: RaiseDownForTopAnchor}})");
        EXPECT_NEAR(Find<Camera>("SameWidth").Size(), c.sameWidthSize, 0.01);
        // The tolerance must stay below 0.015, the gap between the two cameras on the tall screen,
        // or a mix-up of their formulas would pass.
        EXPECT_NEAR(Find<Camera>("Tall").Size(), c.tallSize, 0.01);
        EXPECT_NEAR(Find("Widget").Position().x, c.x, 0.01);
        EXPECT_NEAR(Find("Widget").LocalScale().y, c.scale, 0.01);
        EXPECT_NEAR(Find("Raised").Position().y, c.raisedY, 0.01);
        // The same component raises a plain object, from 2 to 2.436, but lowers one anchored to
        // the top, from -40 to -70.653.
        EXPECT_NEAR(Find<Anchor>("Top").Offset().y, c.topOffset, 0.01);
    }
}

TEST_F(UiHelpersTest, AScaledFadeWaitsOutAPauseAndItsCallbackCanBeginAnother) {
    Load("objects: [{name: Group, Panel: {}}]");
    bool isDone = false;
    Time::SetScale(0);
    // The first fade obeys the time scale and so stands still at 0. The one begun in its callback
    // ignores the scale.
    CanvasFader::Begin(Find("Group"), false, 1, false,
                       [&] { CanvasFader::Begin(Find("Group"), true, 1, true, [&] { isDone = true; }); });
    Pass(2);
    EXPECT_EQ(Find<Panel>("Group").GetColor().a, 0);

    Time::SetScale(1);
    // One second ends the fade in and starts the fade out from the callback; the other quarter
    // takes the alpha from 1 down to 0.75.
    Pass(1.25f);
    EXPECT_NEAR(Find<Panel>("Group").GetColor().a, 0.75, 0.04);
    EXPECT_FALSE(isDone);
    Time::SetScale(0);
    Pass(1);
    EXPECT_TRUE(isDone);
    // The fader switches itself off after the last fade, but a fade begun by a callback must keep
    // it on.
    EXPECT_FALSE(Find<CanvasFader>("Group").IsEnabled());
}

TEST_F(UiHelpersTest, LabelsShowTheirValues) {
    UserData::SetHighScore(42);
    CacheData::SetStageNo(7);
    CacheData::SetCurrentScore(12);
    Load(R"(objects:
      - {name: Stage, Label: {}, GameStageNoLabel: {textFormat: "Level {0}!"}}
      - {name: Record, Label: {}, TitleRecordLabel: {}}
      - {name: Result, Label: {}, ResultLabel: {}}
      - {name: WithoutLabel, BestLabel: {}}
      - {name: New, NewRecordObject: {}}
      - use: UI/CoinPill)");
    Frames();
    // The coins change after the load, so the pill has to follow the stored amount and not just
    // read it once.
    UserData::SetCoin(350);
    Frames();
    EXPECT_EQ(TextOf("Stage"), "Level 07!");
    EXPECT_EQ(TextOf("Record"), "Best 42");
    EXPECT_EQ(TextOf("Result"), "12");
    EXPECT_EQ(TextOf("Label"), "350");
    // The score of 12 is below the record of 42, so the sign for a new record hides.
    EXPECT_FALSE(Find("New").IsActive());
}

TEST_F(UiHelpersTest, TheCoinIconMakesRoomAndPulsesAfresh) {
    Load("objects: [{use: UI/CoinCounter}]");
    // The icon sits 15 further left for each digit: three digits give -15, four give -30 and five
    // give -45. The pairs on both sides of 1000 and 10000 catch a limit that is off by one.
    for (const auto& [coins, offset] : {std::pair{999, -15}, {1000, -30}, {9999, -30}, {10000, -45}}) {
        UserData::SetCoin(coins);
        Frames();
        EXPECT_EQ(Find("Icon").LocalPosition().x - Find("Label").LocalPosition().x, offset) << coins;
    }
    for (int pulse = 0; pulse < 2; ++pulse) {
        Find<CoinUI>("CoinCounter").AddCoinAnimate();
        // In the second round the icon is still at 1.1 from the first, so a new pulse must put it
        // back to 1 at once, or repeated coins would make it grow.
        EXPECT_EQ(Find("Icon").LocalScale().x, 1);
        Pass(0.1f);
        EXPECT_NEAR(Find("Icon").LocalScale().x, 1.1, 0.01);
    }
    Pass(0.2f);
    EXPECT_FLOAT_EQ(Find("Icon").LocalScale().x, 1);
}

TEST_F(UiHelpersTest, ResultPartsFollowTheOutcome) {
    const int last = ProjectSetting::StageNum();
    // The last stage alone turns a clear into WonAll; losing there is still Lost. OtherGame lists
    // two of these results but belongs to the Mini game, so it must stay hidden in all three
    // cases.
    for (const auto& [isClear, stage, shown] :
         {std::tuple{false, last, "Lost"}, {true, last - 1, "Won"}, {true, last, "WonAll"}}) {
        CacheData::SetIsClear(isClear);
        CacheData::SetStageNo(stage);
        Load(R"(objects:
          - {name: Lost, Label: {}, ResultUISwitcher: {targetResultType: GameOver, targetGameType: [Mini, LevelSelect]}}
          - {name: Won, Label: {}, ResultUISwitcher: {targetResultType: Clear, targetGameType: LevelSelect}}
          - {name: WonAll, Label: {}, ResultUISwitcher: {targetResultType: AllClear, targetGameType: LevelSelect}}
          - {name: OtherGame, Label: {}, ResultUISwitcher: {targetResultType: [GameOver, Clear], targetGameType: Mini}})");
        Frames();
        for (const std::string name : {"Lost", "Won", "WonAll", "OtherGame"})
            EXPECT_EQ(Find<Label>(name).IsEnabled(), name == shown) << name << " when " << shown;
    }
}

}  // namespace
}  // namespace vermel
