#pragma once

#include <array>

namespace vermel {

/// The keys of the install record and of the draw mode's stars. Fill a "{0}" with `fmt::format`.
class Define {
public:
    static constexpr const char* SCORE_UNIT = "";

    static constexpr const char* KEY_INSTALL_DATE = "key_install_date";
    static constexpr const char* KEY_RETENTION_COUNT = "key_retention_count";
    static constexpr const char* KEY_ALL_PLAY_COUNT = "key_all_play_count";

    /// The level group that the stage select shows.
    static constexpr const char* KEY_SEND_LEVEL_GROUP = "KEY_SEND_LEVEL_GROUP";
    static constexpr const char* KEY_UNLOCKED_LEVEL_GROUP = "KEY_UNLOCKED_LEVEL_GROUP";
    static constexpr const char* KEY_COUNT_TOTAL_STAR = "KEY_COUNT_TOTAL_STAR";
    /// -1 locked, 0 open, 1 to 3 the best stars.
    static constexpr const char* KEY_STAR_OF_STAGE = "KEY_STAR_OF_STAGE_{0}";
    /// The stars of the level just played.
    static constexpr const char* KEY_CURRENT_STAR = "KEY_CURRENT_STAR";
    /// The stage to offer next.
    static constexpr const char* KEY_NEARLY_STAGE = "KEY_NEARLY_STAGE";
    /// 1 makes the draw mode's strands run as a title animation.
    static constexpr const char* KEY_UDON_TITLE_ANIMATION = "KEY_UDON_TITLE_ANIMATION";

    /// The total of stars that opens each level group, from group 1.
    static constexpr std::array<int, 20> STAR_UNLOCK_LEVEL = {0,   24,  48,  72,  96,  120, 144, 168, 192, 216,
                                                              240, 264, 288, 312, 336, 360, 384, 408, 432, 456};
    /// The folder of the stage thumbnails, under the data folder.
    static constexpr const char* STAGE_TEXTURE_PATH = "Assets/Textures/UI/Resources";
};

}  // namespace vermel
