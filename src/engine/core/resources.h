#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/settings.h"

namespace vermel {

/// Everything under assets/resources, by its path there without the ending: "Udon/Prefabs/Udon".
class Resources {
public:
    /// The folder that holds project.yaml. The `Engine` sets it.
    static void SetAssetFolder(std::string folder);
    static const std::string& AssetFolder();

    /// The file of a resource with an ending such as ".svg", or an empty text when there is none.
    static std::string File(std::string_view path, std::string_view ending);
    /// The paths of the resources with that ending in and below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    /// A template's objects, which belong to no scene and never run: copy them with `Instantiate`. Empty when there is
    /// no such file; throws for a broken one.
    static Ref<SceneObject> Template(std::string_view path);

    /// A parsed YAML resource, or null when there is none.
    static const Data* Document(std::string_view path);
    /// Fills a struct that has a `Describe` from a YAML resource. False when there is none; throws for a broken one.
    template <class T>
    static bool Read(std::string_view path, T& asset) {
        const Data* data = Document(path);
        if (data) SettingType<T>::Read(asset, *data, nullptr);
        return data != nullptr;
    }
};

}  // namespace vermel
