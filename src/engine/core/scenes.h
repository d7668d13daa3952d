#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"
#include "engine/core/scene_object.h"

namespace vermel {

/// Loads and unloads scenes by name. Requests are carried out at the start of the next frame. A scene that cannot load
/// is reported, and the project's fallback scene is loaded in place of everything.
class Scenes {
public:
    /// Replaces all loaded scenes. Of several asked for in one frame, the last wins.
    static void Load(std::string_view name);
    static void LoadAdditive(std::string_view name);
    static void Unload(std::string_view name);
    /// Forgets the loads and unloads not yet carried out.
    static void DropRequests();
    /// Moves an object to the top and lets it survive every load.
    static void KeepAcrossLoads(SceneObject& object);

    /// The scene of the last single load, where new top objects go; empty before the first.
    static std::string ActiveName();
    /// Its build index, or -1.
    static int ActiveIndex();
    static std::vector<std::string> LoadedNames();
    static bool IsLoaded(std::string_view name);

    /// After a scene's objects are created and before they start, with its build index.
    static inline Event<int> OnLoaded;

    /// Loads a scene from a file already read, at once. Only between frames. Throws for a broken one.
    static void Open(const std::string& name, const Data& file, bool additive);
    /// The frame loop's side: carries out the requests.
    static void ApplyRequests();
};

}  // namespace vermel
