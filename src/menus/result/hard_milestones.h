#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "save/common_define.h"

namespace vermel {

/// The hard stages that each win a cup skin, and so end a group of stages.
struct HardMilestones {
    static constexpr std::array STAGES{30, 60, 90, 120, 150, 180, CommonDefine::MaxStageGetSkinHard};
    static constexpr int COUNT = int(STAGES.size());
    /// The skin of milestone 0; the others follow.
    static constexpr int FIRST_SKIN = 12;

    /// The milestone that a stage works towards; past the last, the last.
    static int GroupOf(int stage) {
        return std::min(int(std::ranges::lower_bound(STAGES, stage) - STAGES.begin()), COUNT - 1);
    }

    static std::optional<int> At(int stage) {
        return STAGES[GroupOf(stage)] == stage ? std::optional(GroupOf(stage)) : std::nullopt;
    }
};

}  // namespace vermel
