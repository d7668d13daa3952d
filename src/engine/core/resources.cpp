/*
 * Finds files under the resources folder and holds what was read from them for the rest of the
 * run. `Document` parses a file at the first request, and `Template` builds objects once it knows
 * that such a document exists. Paths start from the asset folder, which has to be set before
 * anything is looked up.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/core/scene_file.h"

namespace vermel {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::string assetFolder;
    // A map keeps its entries in place, so pointers from `Document` stay valid while others are
    // added.
    std::map<std::string, Data, std::less<>> documents;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::set<std::string> templatesBeingBuilt;
};
PerRun<Library> library;

fs::path Root() {
    return fs::path(library->assetFolder) / "resources";
}

}  // namespace

void Resources::SetAssetFolder(std::string folder) {
    library->assetFolder = std::move(folder);
}

const std::string& Resources::AssetFolder() {
    return library->assetFolder;
}

std::string Resources::File(std::string_view path, std::string_view ending) {
    std::string file = fmt::format("{}/{}{}", Root().string(), path, ending);
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable) ? file : "";
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code, a missing folder gives an end iterator and so an empty list instead of
    // an exception.
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missing))
        if (entry.path().extension() == ending)
            paths.push_back(entry.path().lexically_relative(Root()).replace_extension().generic_string());
    std::ranges::sort(paths);
    return paths;
}

Ref<SceneObject> Resources::Template(std::string_view path) {
    const std::string key(path);
    // A template whose object has been destroyed reads as empty here and is built again.
    if (const auto held = library->templates.find(key); held != library->templates.end() && held->second)
        return held->second;
    if (!Document(path)) return {};

    // A build can ask for further templates; meeting its own key again means a cycle that would
    // never end.
    if (!library->templatesBeingBuilt.insert(key).second)
        throw Error(fmt::format("the template \"{}\" refers to itself", path));
    try {
        library->templates[key] = SceneFile::BuildTemplate(path);
    } catch (...) {
        // Without this, a later request would report a cycle instead of the real mistake.
        library->templatesBeingBuilt.erase(key);
        throw;
    }
    library->templatesBeingBuilt.erase(key);
    return library->templates[key];
}

const Data* Resources::Document(std::string_view path) {
    if (const auto held = library->documents.find(path); held != library->documents.end()) return &held->second;
    const std::string file = File(path, ".yaml");
    if (file.empty()) return nullptr;
    return &library->documents.emplace(path, Data::Load(file, fmt::format("resources/{}.yaml", path))).first->second;
}

}  // namespace vermel
