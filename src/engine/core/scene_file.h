#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/scene_object.h"

namespace vermel {

/// Turns scene and template files into objects that have all their settings and are not yet in any scene. The format is
/// told in docs/scenes.md. A mistake throws an `Error` with file, line and object, and leaves nothing behind.
class SceneFile {
public:
    /// The scene has a file.
    static bool Exists(std::string_view scene);
    /// Reads a scene's file by the scene's name.
    static Data Find(std::string_view scene);
    /// The scene's objects are the children of the one returned.
    static SceneObject& BuildScene(const Data& file);
    static SceneObject& BuildTemplate(std::string_view path);

    /// The object or template that a reference names, seen from `owner`.
    static SceneObject& Resolve(const std::string& reference, const Data& where, SceneObject* owner);
};

}  // namespace vermel
