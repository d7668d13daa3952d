#pragma once

#include <map>
#include <string>

namespace vermel {

/// Flags: a scene file may list several.
enum class GameType { Mini = 1, ModeSelect = 2, LevelSelect = 4 };

enum class ShareLocation { Title, Result, Clear, Miss };

/// The settings of the game as a product, from "Data/ProjectSetting".
class ProjectSetting {
public:
    static constexpr const char* IS_LAUNCHED_PROJECT_FLAG_KEY = "IS_LAUNCHED_PROJECT_FLAG";

    static vermel::GameType GameType();
    static int StageNum();
    /// The first stage that the "Load" scene comes before; at least 2.
    static int LoadStageNo();
    /// Ends every shared text.
    static const std::string& Tag();
    static const std::string& StoreURL();
    /// The texts to share, in the language that the device had when they were first asked for.
    static const std::map<ShareLocation, std::string>& ShareFormatDict();

private:
    struct Asset;
    /// The settings, read on first use.
    static Asset& Entity();
};

}  // namespace vermel
