/*
 * Reads the product settings into one shared record on first use and hands out its fields. The
 * share texts are the exception: they are built in code when first asked for, then kept in the
 * same record. The strings and the map are returned by reference into that record, so they are not
 * copies.
 */
#include "app/project_setting.h"

#include <limits>

#include "app/data_asset.h"
#include "engine/host/device.h"

namespace vermel {

struct ProjectSetting::Asset {
    static constexpr const char* PATH = "Data/ProjectSetting";

    // `shareFormats` is left out on purpose of the listed keys, so it stays empty until
    // `ShareFormatDict` fills it.
    void Describe(Settings& settings) {
        settings.Add("gameType", gameType);
        settings.Add("StageNum", stageNum);
        // The scene navigator divides by one less than this.
        settings.AddWithin("loadStageNo", loadStageNo, 2, std::numeric_limits<int>::max());
        settings.Add("tag", tag);
        settings.Add("iosStoreURL", iosStoreURL);
        settings.Add("androidStoreURL", androidStoreURL);
    }

    // The `vermel::` is needed, since inside `ProjectSetting` the plain name means the method
    // `GameType`.
    vermel::GameType gameType = vermel::GameType::Mini;
    int stageNum = 1;
    int loadStageNo = 6;
    std::string tag = "#Vermel";
    std::string iosStoreURL;
    std::string androidStoreURL;
    std::map<ShareLocation, std::string> shareFormats;
};

ProjectSetting::Asset& ProjectSetting::Entity() {
    return DataAsset<Asset>();
}

namespace {

// Any language without a case of its own gets the English text.
const char* ShareText(Language language) {
    switch (language) {
        case Language::Japanese: return "麺を筒に入れてください";
        case Language::ChineseSimplified: return "用这些管子抓住面条！";
        default: return "This is JapaneseVermel Game!";
    }
}

}  // namespace

GameType ProjectSetting::GameType() {
    return Entity().gameType;
}

int ProjectSetting::StageNum() {
    return Entity().stageNum;
}

int ProjectSetting::LoadStageNo() {
    return Entity().loadStageNo;
}

const std::string& ProjectSetting::Tag() {
    return Entity().tag;
}

// Chosen when compiling: each build that is not for Android gets the iOS address.
const std::string& ProjectSetting::StoreURL() {
#ifdef __ANDROID__
    return Entity().androidStoreURL;
#else
    return Entity().iosStoreURL;
#endif
}

const std::map<ShareLocation, std::string>& ProjectSetting::ShareFormatDict() {
    auto& formats = Entity().shareFormats;
    // An empty map marks the first call. All four locations receive the same text.
    if (formats.empty()) {
        using enum ShareLocation;
        for (const ShareLocation location : {Title, Result, Clear, Miss})
            formats[location] = ShareText(Device::Current().language);
    }
    return formats;
}

}  // namespace vermel
