/*
 * Checks the project setting against the values the game expects, and that share texts follow the
 * device language only as it stood when they were first asked for.
 */
#include "app/project_setting.h"

#include "save/common_define.h"
#include "support/engine_test.h"

namespace vermel {
namespace {

using ProjectSettingTest = EngineTest;

TEST_F(ProjectSettingTest, TheProjectSettingComesFromItsFile) {
    EXPECT_EQ(ProjectSetting::GameType(), GameType::LevelSelect);
    EXPECT_EQ(ProjectSetting::StageNum(), CommonDefine::TotalStage);
}

TEST_F(ProjectSettingTest, ShareTextsKeepTheLanguageOfTheirFirstUse) {
    Device::Current().language = Language::Japanese;
    EXPECT_EQ(ProjectSetting::ShareFormatDict().at(ShareLocation::Title), "麺を筒に入れてください");
    Device::Current().language = Language::English;
    // English is set by now, yet the Japanese text stays, as the table has been made already.
    // `Restart` below is what lets another language count.
    EXPECT_EQ(ProjectSetting::ShareFormatDict().at(ShareLocation::Miss), "麺を筒に入れてください");
    Restart();
    Device::Current().language = Language::Korean;
    EXPECT_EQ(ProjectSetting::ShareFormatDict().at(ShareLocation::Result), "This is JapaneseVermel Game!");
}

}  // namespace
}  // namespace vermel
