#pragma once

#include <array>

namespace vermel {

/// Key constants kept with the level selects.
struct KeyData {
    static constexpr const char* NONE_KEY = "None";
    static constexpr const char* TRUE_KEY = "TRUE";
    static constexpr std::array CLEAR_MODEL_KEY_LIST{"vehicle_UFO_part_b"};
};

}  // namespace vermel
