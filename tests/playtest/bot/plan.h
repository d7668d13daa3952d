#pragma once

#include <functional>

#include "playtest/bot/catcher.h"

namespace vermel {

/// What the bot means to do in this frame. The general catcher fills it in, and a level's plan may change it.
struct Intent {
    /// Where the cup should be; nothing leaves it where it is.
    std::optional<float> x;
    /// How far above its starting height the cup should be.
    float lift = 0;
    /// For levels in which a drag does something else than move the cup: where the finger should be, in world units
    /// from where it came down. It replaces the two above.
    std::optional<Vec2> finger;
    /// Keeps the finger off the screen, for a cup that takes only a touch that begins later.
    bool isHandOff = false;
    /// How far the cup goes for each unit of the finger, as a player learns at once.
    float gain = 1;
    /// Parts of the names of the things to keep away from.
    std::vector<std::string> hazards{"Knife", "Bomb", "Axe"};
};

/// What a player would work out about one level. It sees only what the bot sees, and may keep what it remembers in its
/// captures, which start afresh with every play.
using Plan = std::function<void(const Sight& sight, Intent& intent)>;

/// Gives a level file its plan when it is constructed.
struct PlanFor {
    PlanFor(int level, Plan plan);
    /// Empty for a level that needs none.
    static Plan Find(int level);
};

/// How much farther than on the smallest phone a drag pushes what answers to pixels, as a player learns at once.
float PixelGain();

/// Until there is a strand to go for, stand in the middle.
void StartFromTheMiddle(const Sight& sight, Intent& intent);

/// Of several strands any may drop, so wait between them for one that does.
void WaitInTheMiddle(const Sight& sight, Intent& intent);

/// Hold the cup still while the strand drops into its mouth: a jerk of its rim then would knock the strand away, and
/// hardest when the strand is slowed.
void HoldStillAsItDropsIn(const Sight& sight, Intent& intent);

}  // namespace vermel
