/*
 * Creates the game's root object from a start-up hook and, in its `Init`, builds the lasting
 * services as child objects. First-run preferences are seeded before the services exist, while
 * retention reporting and the save on scene changes come after, as they call into those services.
 * `UserData::Save` runs from three places: the end of a fade-out, a pause and quitting.
 */
#include "app/main_manager.h"

#include <filesystem>

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/ResourcesFilePath.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "common/scene_object_extension.h"
#include "common/time_extension.h"
#include "engine/core/scenes.h"
#include "engine/host/engine.h"
#include "platform/ad_manager.h"
#include "platform/common_native_manager.h"
#include "platform/platform_manager.h"
#include "platform/ranking_manager.h"
#include "platform/share_manager.h"
#include "platform/time_manager.h"
#include "save/define.h"
#include "save/prefs_utility.h"
#include "save/user_data.h"

namespace vermel {
namespace {

// Exists for its initialiser, which registers the hook; the value itself is not read.
[[maybe_unused]] const bool isHooked = RunAtStartUp(&MainManager::CreateSelf);

void MakeThumbnailFolder() {
    const std::filesystem::path dataFolder = Device::Current().dataFolder;
    std::error_code readOnly;  // Then the built-in thumbnails serve.
    if (!dataFolder.empty()) std::filesystem::create_directories(dataFolder / Define::STAGE_TEXTURE_PATH, readOnly);
}

// The default of -1 tells a first stage without an entry from one with zero stars. If either entry
// is missing or too low, all of them are written afresh.
void SeedDrawMode() {
    const std::string firstStars = fmt::format(Define::KEY_STAR_OF_STAGE, 1);
    if (Prefs::GetInt(Define::KEY_UNLOCKED_LEVEL_GROUP, 0) >= 1 && Prefs::GetInt(firstStars, -1) >= 0) return;
    Prefs::SetInt(firstStars, 0);
    Prefs::SetInt(Define::KEY_UNLOCKED_LEVEL_GROUP, 1);
    CacheData::SetStageNo(1);
    Prefs::SetInt(Define::KEY_NEARLY_STAGE, 1);
}

// Reports a day count only when it exceeds the stored one. A first run just stores the date and 0.
// Opened 2 days later, 2 > 0 is stored and reported; a second start that day finds 2 <= 2 and
// stops.
void ReportRetention() {
    const DateTime now = DateTime::Now();
    if (!Prefs::HasKey(Define::KEY_INSTALL_DATE)) {
        Prefs::SetInt(Define::KEY_RETENTION_COUNT, 0);
        PrefsUtility::Save(Define::KEY_INSTALL_DATE, now);
        return;
    }
    // The absolute value makes a clock set back before the install date count as days too.
    const int days = std::abs(int(now.DaysSince(PrefsUtility::Load(Define::KEY_INSTALL_DATE, now))));
    if (days <= Prefs::GetInt(Define::KEY_RETENTION_COUNT, 0)) return;
    Prefs::SetInt(Define::KEY_RETENTION_COUNT, days);
    AdManager::Instance()->ReportRetentionCount(days);
}

}  // namespace

void MainManager::CreateSelf() {
    SceneObject::Create("MainManager")->Add<MainManager>();
}

// The order matters: `ReportRetention` uses the `AdManager` and the last line the
// `SceneNavigator`, and `CreateServices` adds both.
void MainManager::Init() {
    Scenes::KeepAcrossLoads(Object());
    TimeExtension::RestoreTimeScale();
    MakeThumbnailFolder();
    SeedDrawMode();
    Device::Current().targetFrameRate = 60;
    CreateServices();
    ReportRetention();
    SceneNavigator::Instance()->OnFinishedFadeOut.Add(this, &UserData::Save);
}

void MainManager::CreateServices() {
    SceneObjectExtension::CreateChild(Object(), "SceneNavigator")->Add<SceneNavigator>();

    // The plugin addresses its answers to these two objects by name.
    const auto native = SceneObjectExtension::CreateChild(Object(), "NativeManager");
    native->Add<CommonNativeManager>();
    native->Add<RankingManager>();
    native->Add<ShareManager>();
    native->Add<AdManager>();
    SceneObjectExtension::CreateChild(Object(), "PlatformBridgeManager")->Add<PlatformBridgeManager>();

    Time = SceneObjectExtension::CreateChild(Object(), "TimeManager")->Add<TimeManager>();
    Instantiate(ResourcesFilePath::PREFAB_BGMOBJECT, Object());
}

// Coming back to the foreground passes false and saves nothing.
void MainManager::OnApplicationPause(bool paused) {
    if (paused) UserData::Save();
}

void MainManager::OnApplicationQuit() {
    UserData::Save();
}

}  // namespace vermel
