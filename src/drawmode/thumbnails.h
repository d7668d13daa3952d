#pragma once

#include "engine/render/sprite.h"

namespace vermel {

/// The pictures of the draw mode's stages: one built in, and one of the player's own last clear.
class Thumbnails {
public:
    static std::string FileName(int stage);
    static Sprite BuiltIn(int stage);
    /// The built-in one when there is no file or it is damaged.
    static Sprite Saved(int stage);
    /// Whole or not at all.
    static void Save(int stage, const Image& picture);
};

}  // namespace vermel
