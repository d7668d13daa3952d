#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vermel {

/// What a player could see of a level in one frame: only what is drawn, unmasked, not wholly transparent and not
/// covered by opaque art drawn over it. How things move is read off the frames before, as an eye would.
struct Sight {
    /// Something with a picture on the screen.
    struct Thing {
        Identity id;
        std::string name;
        Vec2 position;
        float angle = 0;
        Rect bounds;
        Vec2 velocity;
    };

    /// `position` and `bounds` are those of the tips that show.
    struct Strand : Thing {
        /// It looks like a real strand, not a decoy.
        bool isReal = true;
        /// All its tips that show are within the cup's pictures, below their top.
        bool isIn = false;
        /// How hard it has been seen to be pulled, in units a second squared; until it has been seen falling, as hard
        /// as strands usually are.
        Vec2 acceleration;
        /// The part of its speed that the air takes each second, the same for every strand.
        static constexpr float AIR = 1;

        /// The tips that show, for following them from frame to frame.
        std::vector<std::pair<Identity, Vec2>> tips;
        /// The last few velocities, the latest last.
        std::vector<Vec2> velocities;
    };

    static Sight Take(const Sight& before);

    /// The first thing, or all things, whose name contains a text.
    const Thing* Find(std::string_view name) const;
    std::vector<const Thing*> FindAll(std::string_view name) const;

    /// Game seconds since the level began.
    float time = 0;
    /// The middle of the mouth of the cup that the player drags.
    Vec2 cup;
    float cupAngle = 0;
    /// Over its walls.
    float cupWidth = 0;
    std::vector<Strand> strands;
    std::vector<Thing> things;
};

}  // namespace vermel
