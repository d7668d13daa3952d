#pragma once

#include <optional>

#include "playtest/bot/sight.h"

namespace vermel {

/// The general way to play: keep the cup where the real strand would land if it fell now, out of the way of hazards.
class Catcher {
public:
    /// Where a strand's middle comes down to a height, and in how many seconds.
    struct Landing {
        float x;
        float seconds;
    };
    static Landing Land(const Sight::Strand& strand, float height);
    /// The real strand that will come down first.
    static const Sight::Strand* Wanted(const Sight& sight);

    /// Where the cup should be; nothing while no real strand shows.
    std::optional<float> Aim(const Sight& sight);
    /// The nearest place to `x` that no hazard is about to hit and that the cup can reach without crossing one.
    static float Dodge(const Sight& sight, float cupX, float x, const std::vector<std::string>& hazards);

private:
    float _nudgeTo = 0;
    float _nudgedAt = -1;
};

}  // namespace vermel
