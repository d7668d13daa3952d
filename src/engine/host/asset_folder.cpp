/*
 * Locates the assets from the executable's own path, so the working directory does not matter.
 */
#include "engine/host/asset_folder.h"

#include <filesystem>

#include "engine/core/error.h"

namespace vermel {

std::string FindAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program at /usr/bin/game this is /usr/share/vermel.
    const fs::path installed = home.parent_path() / "share/vermel";
    for (const fs::path& folder : {home / "assets", installed})
        if (fs::exists(folder / "project.yaml")) return fs::canonical(folder);
    throw Error("the game's files are missing from " + installed.string());
}

}  // namespace vermel
