/*
 * Tests assets by really building them. Scenes and templates go through one helper, which notes
 * the component types in the built tree, destroys it, and turns an exception into a reported error
 * so that the remaining files are still tried. The verdict compares error counts, so an error that
 * is reported without being thrown fails the check too.
 */
#include "playtest/check.h"

#include <filesystem>
#include <ostream>
#include <set>

#include "engine/core/lifecycle.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scene_file.h"
#include "engine/host/engine.h"

namespace vermel {
namespace {

/// Data assets and materials are YAML resources too, but they name no object.
bool IsTemplate(const Data& file) {
    return file.Find("name") || file.Find("use") || file.Find("children") || file.Find("params");
}

std::set<std::string> SceneNames() {
    std::set<std::string> names;
    for (const std::string& folder : Project::Current().sceneFolders) {
        // With an error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetFolder() + "/" + folder, missing))
            if (entry.path().extension() == ".yaml") names.insert(entry.path().stem());
    }
    return names;
}

}  // namespace

bool CheckAssets(const std::string& assetFolder, std::ostream& out) {
    const Engine engine({assetFolder});
    // Taken once the engine stands, so errors reported before this do not count.
    const int errorsBefore = ReportedErrorCount();
    std::set<std::string> placed;
    int files = 0;

    const auto inspect = [&](const std::function<SceneObject*()>& build) {
        try {
            SceneObject* root = build();
            // A null root means YAML that is no template; it is neither counted nor an error.
            if (!root) return;
            ++files;
            // The names must be gathered before the tree is destroyed.
            for (const auto& component : root->GetAllInChildren<Component>(Search::All))
                placed.insert(component->TypeName());
            DestroyNow(root);
            Lifecycle::Sweep();
        } catch (const std::exception& failure) {
            ReportError(failure.what());
        }
    };
    for (const std::string& path : Resources::List("", ".yaml"))
        inspect([&] { return IsTemplate(*Resources::Document(path)) ? &SceneFile::BuildTemplate(path) : nullptr; });
    for (const std::string& scene : SceneNames()) {
        inspect([&] {
            // Thrown inside the helper, so an unlisted scene is reported and the next one still
            // gets its turn.
            if (Project::Current().BuildIndex(scene) < 0)
                throw Error("the scene \"" + scene + "\" is not listed in project.yaml");
            return &SceneFile::BuildScene(SceneFile::Find(scene));
        });
    }

    out << files << " scenes and templates load.\nComponents that nothing places:";
    for (const std::string& name : RegisteredComponentNames())
        if (!placed.contains(name)) out << ' ' << name;
    out << '\n';
    return ReportedErrorCount() == errorsBefore;
}

}  // namespace vermel
