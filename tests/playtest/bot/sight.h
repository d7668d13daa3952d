#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vermel {

/// What a player could see of a level in one frame. Velocities are read off the frame before, as an eye would.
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

    /// `position` is the middle of its tips.
    struct Strand : Thing {
        bool isReal = true;
        /// Wholly in a cup.
        bool isIn = false;
        /// How it would fall.
        float gravity = 0;
        float drag = 0;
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
